/*
 * Plays a movie by creating its template below this object, and reads the position from the real
 * clock.
 */
#include "engine/draw/movie_player.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/scene/application.h"

namespace engine {

void MoviePlayer::describe(Type<MoviePlayer>& type) {
    type.field("movie", &MoviePlayer::movie);
    type.field("length", &MoviePlayer::length);
}
ENGINE_COMPONENT(MoviePlayer);

void MoviePlayer::play() {
    stop();
    _started_at = time().real_elapsed;
    if (movie) _shown = &instantiate(movie, &object());
}

void MoviePlayer::stop() {
    if (_shown) _shown->destroy();
}

double MoviePlayer::playback_position() const {
    // Three seconds into a movie of length 2 this stays at 2.
    return _shown ? std::min(time().real_elapsed - _started_at, length) : 0;
}

}  // namespace engine
