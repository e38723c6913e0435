#pragma once
// Where the dialog shows a number that a calculation file cannot hold (record_check.h), so
// that OK names it as the user sees it: an input by its caption and page, a result by its
// caption on the page that shows it. Found from the pages' own field and result tables.
#include <optional>
#include <string>
#include <string_view>

#include "data/record.h"

namespace tolvar {

struct TUnsoundPlace {
    bool Input = false;     // an input, which the user can go to and correct
    std::string Caption;    // plain text; empty where no page shows the number
    int Page = -1;          // dialog page from 0; -1 where no page shows the number
    std::string_view Name;  // object name of the input row or edit; empty for a result
};

// The first number of `data` that saving would refuse, as the pages show it: the inputs of
// all pages in page order, then the results they show. Nothing for a record saving takes; a
// place without a page where the number is shown nowhere.
std::optional<TUnsoundPlace> FirstUnsoundPlace(const TData& data);

// The German message that names the place.
std::string UnsoundPlaceMessage(const TUnsoundPlace& place);

}  // namespace tolvar
