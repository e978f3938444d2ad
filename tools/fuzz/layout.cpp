// Any bytes as a floor's layout: they are refused with a reason, or give a grid that can be written again.
#include "run/floor/layout.h"

#include "engine/content/resources.h"
#include "fuzz.h"

using namespace murko;

namespace {

map::grid load(std::string_view xml) {
    fuzz::bare_application().resources().add_file("map/fuzzed.xml", std::string(xml));
    return layout::load("map/fuzzed");
}

}  // namespace

void fuzz::try_input(std::string_view bytes) {
    map::grid codes;
    try {
        codes = load(bytes);
    } catch (const layout::error&) {
        return;
    }
    require(load(layout::to_xml(codes)) == codes, "a layout reads back the same");
}
