#pragma once

#include "run/floor/map.h"

namespace engine {
class Input;
class TextInput;
}  // namespace engine

namespace murko {

/// The map editor: paints block codes with the mouse, and saves them as a layout.
class map_design : public Component, public single<map_design> {
public:
    enum class en_tool { brush, fill };

    static void describe(Type<map_design>& type);

    Ref<engine::TextInput> if_mapN;  ///< the layout's name below "map/", such as "normal/3"
    Ref<Object> tr_cam;

    map::grid ar_mapData;
    int blockCode = map::BLOCKCODE_HARD;
    int fillCode = map::BLOCKCODE_NONE;  ///< of the region that `fill` spreads over
    en_tool st_tool = en_tool::brush;

    void setBlockCode(int code) { blockCode = code; }
    void setTool(int tool) { st_tool = static_cast<en_tool>(tool); }
    /// Without a name, under the lowest free number.
    void saveMap();
    /// A layout that cannot be read leaves the drawing as it is.
    void loadMap();
    void removeAll();
    void fill(Cell cell, bool bl_remove);

private:
    void on_create() override;
    void on_start() override { start(co_loadFirst()); }
    void on_frame() override;
    void on_quit() override;

    Routine co_loadFirst();
    Routine co_load(std::string name);
    void steerCamera(const engine::Input& input);
    void readKeys(const engine::Input& input);
    void useTool(const engine::Input& input);
    void paint(Cell cell, int code);

    Ref<engine::Camera> cam;
    Vec2 drag_prev;  ///< screen pixels
};

/// A button of the editor that picks something, and looks pressed while that is picked.
class design_bt : public Component {
public:
    static void describe(Type<design_bt>& type);

    int n = 0;

    virtual void click() = 0;

private:
    void on_create() override;
    void on_frame() override;
    virtual int picked() const = 0;

    Ref<engine::Button> bt;
};

class design_bt_block : public design_bt {
public:
    void click() override { map_design::instance()->setBlockCode(n); }

private:
    int picked() const override { return map_design::instance()->blockCode; }
};

class design_bt_tool : public design_bt {
public:
    void click() override { map_design::instance()->setTool(n); }

private:
    int picked() const override { return static_cast<int>(map_design::instance()->st_tool); }
};

}  // namespace murko
