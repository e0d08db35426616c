#include "data/engine/engine.h"

namespace data::engine {

// Runs the sets in order; a throw leaves the later ones unrun.
int Statement::runEach(const std::vector<Params>& rows) {
  int changed = 0;
  for (const Params& params : rows) changed += run(params);
  return changed;
}

}  // namespace data::engine
