#include "data/field_name_list.h"

#include "platform/codec.h"

namespace tolvar {

std::string FieldNameList(std::initializer_list<const TDataSet*> sets)
{
    // The headings line up for data-set names of one and two characters.
    constexpr std::size_t headingWidth = 11;
    std::string text;
    for (const TDataSet* set : sets) {
        const std::size_t trail = headingWidth > set->Name().size() ? headingWidth - set->Name().size() : 1;
        text += std::string(10, '-') + ' ' + set->Name() + ' ' + std::string(trail, '-') + "\r\n";
        for (std::size_t i = 0; i < set->FieldCount(); ++i)
            text += set->Fields(i).ComponentName() + "\r\n";
    }
    return Utf8ToWin1252(text);
}

}  // namespace tolvar
