// Any bytes as a label's text: parsed, shaped, broken into lines and shrunk into a box.
#include "engine/text/rich_text.h"

#include "engine/text/fonts.h"
#include "engine/text/text_block.h"
#include "fuzz.h"

using namespace engine;

void fuzz::try_input(std::string_view bytes) {
    const RichText rich = parse_rich_text(bytes);
    size_t covered = 0;
    for (const RichText::Span& span : rich.spans) {
        require(span.begin == covered && span.end >= span.begin, "each span follows the last");
        covered = span.end;
    }
    require(covered == rich.text.size(), "the spans cover the text");

    // The length picks the style, so that the input stays plain text.
    const size_t pick = bytes.size();
    const TextStyle style{
        .font = static_cast<Font>(pick % 3), .min_size = pick % 5 == 0 ? 12.0f : 0.0f, .wrap = pick % 4 != 0};
    TextBlock block;
    block.set(bare_application().system<Fonts>(), bytes, style, {0, 0, pick % 2 ? 200.0f : 10.0f, 80});
    require(std::isfinite(block.size().x + block.size().y + block.caret().x), "the text has a size");
    block.lines();
}
