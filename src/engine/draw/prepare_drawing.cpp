#include "engine/draw/prepare_drawing.h"

#include <vector>

#include "engine/content/type_info.h"
#include "engine/draw/frame.h"
#include "engine/draw/geometry.h"
#include "engine/draw/mesh.h"
#include "engine/draw/sprite.h"
#include "engine/scene/application.h"
#include "engine/scene/object.h"

namespace engine {

void prepare_drawing(const Object& root) {
    Renderer* renderer = app().find<Renderer>();
    for (Component* component : root.get_all_below<Component>(Search::all)) {
        if (const auto* mesh = dynamic_cast<const Mesh*>(component); mesh && mesh->shapes)
            mesh->shapes->faces();
        for (const FieldInfo& field : component_type(typeid(*component)).fields) {
            // Alternative models that a component puts on a mesh once it is made.
            if (field.ops->type == typeid(std::vector<Asset<Geometry>>)) {
                for (const auto& shapes : *static_cast<const std::vector<Asset<Geometry>>*>(
                         field.in(static_cast<void*>(component))))
                    if (shapes) shapes->faces();
            }
            if (!renderer || field.ops->type != typeid(Asset<Sprite>)) continue;
            const auto& sprite = *static_cast<const Asset<Sprite>*>(field.in(static_cast<void*>(component)));
            if (sprite && sprite->texture) renderer->prepare(*sprite->texture);
        }
    }
}

}  // namespace engine
