/*
 * Opens each case in the lobby and makes gear there, straight into the record's bag, or objects
 * from YAML written in the test.
 */
#pragma once

#include "engine/content/resources.h"
#include "equipment/equip.h"
#include "equipment/inventory.h"
#include "equipment/itemGenerator.h"
#include "support/record_fixture.h"

namespace test {

/// The lobby, with ways to get gear.
class GearTest : public RecordTest {
protected:
    // Handed to the generator as a number, so the order must match its numbering of parts.
    enum Part { head, body, hand, foot, neck, ring, weapon };

    void SetUp() override { arrive(); }

    static murko::itemGenerator& generator() { return *murko::itemGenerator::instance(); }
    static murko::inventory& bag() { return *murko::inventory::instance(); }

    /// Into the bag.
    static murko::equip& make(Part part, int lv = 1, const std::string& series = "", int weaponType = -1) {
        auto& item = *generator()
                          .makeRandomItem(&*record().box_wear_inven, lv, 0, "", part, weaponType)
                          ->get<murko::equip>();
        // Set after the making, so it replaces whatever series the generator chose.
        item.seriesType = series;
        return item;
    }

    static engine::Template define(const std::string& path, std::string yaml) {
        engine::resources().add_file(path + ".yaml", std::move(yaml));
        return engine::Template::load(path);
    }
    engine::Object& spawn(std::string yaml) {
        // A new path each time keeps one template from taking the place of another.
        return engine::instantiate(define("test/object" + std::to_string(++_spawned), std::move(yaml)));
    }

private:
    int _spawned = 0;
};

}  // namespace test
