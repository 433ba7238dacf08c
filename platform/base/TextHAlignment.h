// Horizontal alignment of label text inside the label's box or line width.
#pragma once

namespace pf {

enum class TextHAlignment { LEFT, CENTER, RIGHT };

} // namespace pf
