#pragma once
// What the inflow frame and the operating-data frame of a load case share: the record and the
// load case they are bound to, the topics of their page, and the session's hint list, which
// every frame fills and reads.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/record.h"
#include "session/load_frame_hints.h"

namespace tolvar {

class TCaseFrameState {
public:
    explicit TCaseFrameState(std::vector<std::string>& hintList) : FHintList(hintList) {}

    bool Bound() const { return FData != nullptr; }
    std::uint8_t Index() const { return FIndex; }
    const std::vector<std::string>& Hints() const { return FHintList; }
    bool MessagesVisible() const { return !FHintList.empty(); }

protected:
    void Bind(TData* data, std::uint8_t index, std::string topics)
    {
        FData = data;
        FIndex = index;
        FTopics = std::move(topics);
    }
    TLoadCase& Case() const { return FData->L[FIndex]; }
    // The message lines of the page's topics for the bound load case, in place of the last.
    void FillHints() const { FillFrameHints(FTopics, *FData, FIndex, FHintList); }

    TData* FData = nullptr;
    std::uint8_t FIndex = 0;

private:
    std::vector<std::string>& FHintList;
    std::string FTopics;
};

}  // namespace tolvar
