#pragma once
// The changed check that note entry and clicks on the staff run.

namespace kv {

class MW;

// noteChangedCheck, except that it never drops a mark an earlier edit set (a typed
// title, a bar edit): the twenty-note rule may set the mark here, not clear it.
void RecheckChanged(MW& w);

}  // namespace kv
