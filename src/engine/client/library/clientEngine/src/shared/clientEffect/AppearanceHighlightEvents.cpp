/*
 * Holds the enable and disable appearance-highlight event types. Each is a function-local static,
 * built on first get and named by its string, and both take an untyped pointer as their first
 * argument.
 */
#include "shared/clientEffect/AppearanceHighlightEvents.h"

#include "shared/graphics/ShaderTemplate.h"
#include "shared/math/FloatArgb.h"

EventType<void const *, std::shared_ptr<ShaderTemplate const> const &, bool, float, FloatArgb const &, float> const & EnableAppearanceHighlightEvent::get()
{
	static EventType<void const *, std::shared_ptr<ShaderTemplate const> const &, bool, float, FloatArgb const &, float> const s_event("EnableAppearanceHighlightEvent");
	return s_event;
}

EventType<void const *, float> const & DisableAppearanceHighlightEvent::get()
{
	static EventType<void const *, float> const s_event("DisableAppearanceHighlightEvent");
	return s_event;
}
