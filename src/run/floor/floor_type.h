#pragma once

namespace murko {

/// Known to gameplay as map::en_type. It stands alone so that the run record need not know the map.
enum class floor_type { normal, boss, camp, sewer, tut };

}  // namespace murko
