#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/preparation.h"

namespace engine {

class Geometry;
class Object;
struct Sprite;
class Texture;

/// Does ahead what the first drawing of a tree would do, inactive parts too: bakes its models, and hands
/// its pictures to the renderer, if there is one. With a preparation queue, the pictures are jobs of their
/// own, a large one in slices.
void prepare_drawing(const Object& root);

/// Hands the pictures of the scene "scene/" + `scene` to the renderer whole, now: for the program's first
/// frame, before which nothing is on the screen, so that the frame does not spend itself on them. Nothing
/// without a renderer, or for a scene that cannot be read, which the frame that enters it reports.
void prepare_scene_pictures(const std::string& scene);

/// The same for a picture that the code picks, which no template names. Nothing for an empty one.
void prepare_picture(const Asset<Sprite>& sprite);

/// For a picture that play is about to show for the first time, within a frame or two, too soon for the
/// preparation queue: its file is unpacked on another thread meanwhile. Nothing without a renderer.
void prepare_picture_soon(const Asset<Sprite>& sprite);

/// The same for every picture that a tree names, inactive parts too: for a pop-up about to open, whose
/// pictures its loading screen prepared but the renderer's budget may have let go since.
void prepare_pictures_soon(const Object& root);

/// The same work as `prepare_drawing`, done by a screen itself a piece at a time over its own frames, where
/// no preparation queue runs: for the scene that it leads to, built ahead. The tree must outlive it.
class DrawingSteps {
public:
    using Clock = std::chrono::steady_clock;

    explicit DrawingSteps(const Object& root);
    ~DrawingSteps();
    /// Looks through the tree, then bakes its models, until `until` and at least one piece; true once all is
    /// done. Its pictures are left to the frame that first draws them: handed to the renderer ahead, they
    /// could take the room of pictures that the screen still showing is about to draw.
    bool advance(Clock::time_point until);

private:
    TreeWalk _walk;
    std::vector<Asset<Geometry>> _models;
    std::size_t _baked = 0;
};

}  // namespace engine
