#include "engine/draw/prepare_drawing.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/content/template.h"
#include "engine/content/type_info.h"
#include "engine/draw/frame.h"
#include "engine/draw/geometry.h"
#include "engine/draw/mesh.h"
#include "engine/draw/sprite.h"
#include "engine/scene/application.h"
#include "engine/scene/object.h"
#include "engine/scene/preparation.h"

namespace engine {
namespace {

void prepare_texture_now(Renderer& renderer, const Texture& texture) {
    while (!renderer.prepare(texture, Renderer::Clock::time_point::max())) {
    }
}

/// A large picture takes several slices, one after another, so that only one is half made at a time.
void queue_texture(const std::shared_ptr<const Texture>& texture) {
    if (Preparation* preparation = app().find<Preparation>()) {
        preparation->add_steps([texture](Preparation::Clock::time_point until) {
            Renderer* renderer = app().find<Renderer>();
            return !renderer || renderer->prepare(*texture, until);
        });
    } else if (Renderer* renderer = app().find<Renderer>()) {
        prepare_texture_now(*renderer, *texture);
    }
}

/// Each model is a job of its own, since a scene's models take longer than a slice to bake, and a large
/// one is baked in steps.
void queue_baking(const Asset<Geometry>& shapes) {
    if (Preparation* preparation = app().find<Preparation>()) {
        preparation->add_steps(
            [shapes](Preparation::Clock::time_point until) { return shapes->bake_until(until); });
    } else {
        shapes->faces();
    }
}

/// What drawing the tree needs ahead: its models not yet baked and, when drawn, the pictures it names.
struct Needs {
    std::vector<std::shared_ptr<const Texture>>& pictures;
    std::vector<Asset<Geometry>>& models;

    void look_at(const Object& object, bool drawn);
};

/// Needs that hold their own lists.
struct OwnNeeds : Needs {
    std::vector<std::shared_ptr<const Texture>> own_pictures;
    std::vector<Asset<Geometry>> own_models;

    OwnNeeds() : Needs{own_pictures, own_models} {}
    OwnNeeds(const OwnNeeds&) = delete;
    OwnNeeds& operator=(const OwnNeeds&) = delete;
};

void Needs::look_at(const Object& object, bool drawn) {
    const auto bake = [&](const Asset<Geometry>& shapes) {
        if (shapes && !shapes->is_baked() && std::ranges::find(models, shapes) == models.end())
            models.push_back(shapes);
    };
    for (Component* component : object.get_all<Component>()) {
        if (const auto* mesh = dynamic_cast<const Mesh*>(component)) bake(mesh->shapes);
        for (const FieldInfo& field : component_type(typeid(*component)).fields) {
            // Alternative models that a component puts on a mesh once it is made.
            if (field.ops->type == typeid(std::vector<Asset<Geometry>>)) {
                for (const auto& shapes : *static_cast<const std::vector<Asset<Geometry>>*>(
                         field.in(static_cast<void*>(component))))
                    bake(shapes);
            }
            if (!drawn || field.ops->type != typeid(Asset<Sprite>)) continue;
            const auto& sprite = *static_cast<const Asset<Sprite>*>(field.in(static_cast<void*>(component)));
            if (sprite && sprite->texture && std::ranges::find(pictures, sprite->texture) == pictures.end())
                pictures.push_back(sprite->texture);
        }
    }
}

std::unique_ptr<OwnNeeds> needs_of(const Object& root, bool drawn) {
    auto needs = std::make_unique<OwnNeeds>();
    for (const Object* object : root.tree(Search::all)) needs->look_at(*object, drawn);
    return needs;
}

void queue(const Needs& needs) {
    for (const Asset<Geometry>& shapes : needs.models) queue_baking(shapes);
    for (const std::shared_ptr<const Texture>& texture : needs.pictures) queue_texture(texture);
}

}  // namespace

void prepare_drawing(const Object& root) {
    const bool drawn = app().find<Renderer>() != nullptr;
    Preparation* preparation = app().find<Preparation>();
    if (!preparation) return queue(*needs_of(root, drawn));
    // What it needs is queued once the whole tree has been seen, in the same order as at once.
    auto needs = std::make_shared<OwnNeeds>();
    preparation->add_look_through_next(
        root, [needs, drawn](const Object& object) { needs->look_at(object, drawn); },
        [needs] { queue(*needs); });
}

void prepare_scene_pictures(const std::string& scene) {
    Renderer* renderer = app().find<Renderer>();
    if (!renderer || scene.empty()) return;
    const Template scene_template = Template::find("scene/" + scene);
    if (!scene_template) return;
    const Object* prototype = nullptr;
    try {
        prototype = &scene_template.prototype();
    } catch (const std::exception&) {
        return;  // built again as the scene is entered, which reports it
    }
    const auto needs = needs_of(*prototype, true);
    for (const std::shared_ptr<const Texture>& texture : needs->pictures)
        prepare_texture_now(*renderer, *texture);
}

void prepare_picture(const Asset<Sprite>& sprite) {
    if (sprite && sprite->texture && app().find<Renderer>()) queue_texture(sprite->texture);
}

void prepare_picture_soon(const Asset<Sprite>& sprite) {
    Renderer* renderer = app().find<Renderer>();
    if (renderer && sprite && sprite->texture) renderer->prepare_soon(*sprite->texture);
}

void prepare_pictures_soon(const Object& root) {
    Renderer* renderer = app().find<Renderer>();
    if (!renderer) return;
    const auto needs = needs_of(root, true);
    for (const std::shared_ptr<const Texture>& texture : needs->pictures) renderer->prepare_soon(*texture);
}

DrawingSteps::DrawingSteps(const Object& root) : _walk(root) {}

DrawingSteps::~DrawingSteps() = default;

bool DrawingSteps::advance(Clock::time_point until) {
    std::vector<std::shared_ptr<const Texture>> pictures;  // left to the frame that draws them
    Needs needs{pictures, _models};
    bool first = true;
    const auto goes_on = [&] { return std::exchange(first, false) || Clock::now() < until; };
    while (!_walk.over()) {
        if (!goes_on()) return false;
        if (const Object* object = _walk.next()) needs.look_at(*object, false);
    }
    for (; _baked < _models.size(); ++_baked) {
        if (!goes_on() || !_models[_baked]->bake_until(until)) return false;
    }
    return true;
}

}  // namespace engine
