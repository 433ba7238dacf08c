/*
 * Starts a track entry by copying the animation's name and duration; a null animation gives an
 * empty name and zero length.
 */
#include "platform/skeleton/TrackItem.h"

#include "platform/skeleton/SkeletonData.h"

namespace pf {

TrackItem::TrackItem(const SkeletonAnimation* animation, int trackIndex, bool loop)
    : m_animation(animation),
      m_animationName(animation ? animation->name : std::string()),
      m_duration(animation ? animation->duration : 0.0f),
      m_trackIndex(trackIndex),
      m_loop(loop)
{
}

} // namespace pf
