#ifndef INCLUDED_AppearanceHighlightEvents_H
#define INCLUDED_AppearanceHighlightEvents_H

#include "shared/event/Event.h"

#include <memory>

class FloatArgb;
class ShaderTemplate;

// "EnableAppearanceHighlightEvent" (source, shader template, render backfaces, extrusion
// distance, colour, fade time), fired on each object of a tree by a highlight sub-effect: the
// appearance outlines itself for the source. Nothing draws highlights yet, so nothing listens.
struct EnableAppearanceHighlightEvent
{
	static EventType<void const *, std::shared_ptr<ShaderTemplate const> const &, bool, float, FloatArgb const &, float> const & get();
};

// "DisableAppearanceHighlightEvent" (source, fade time): the source's outline fades out.
struct DisableAppearanceHighlightEvent
{
	static EventType<void const *, float> const & get();
};

#endif
