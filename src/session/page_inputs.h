#pragma once
// The inputs each page of the A 131 dialog shows, from the pages' own field tables.
#include <span>
#include <vector>

#include "data/record.h"
#include "session/field_spec.h"

namespace tolvar {

// The field tables of the inputs page `page` shows for `data` as it is; the general pages
// and the load frames' inflow inputs have none.
std::vector<std::span<const TFieldSpec>> PageInputTables(const TData& data, int page);

// Every input of every enabled page confirmed with the value it shows, as the dialog confirms
// a field the user leaves: what a page writes into all load cases reaches them all.
void ConfirmPageInputs(TData& data);

}  // namespace tolvar
