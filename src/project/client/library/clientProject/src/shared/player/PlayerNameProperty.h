#ifndef INCLUDED_PlayerNameProperty_H
#define INCLUDED_PlayerNameProperty_H

#include "shared/math/PackedArgb.h"

#include <memory>

class LocalEventContext;

// What floats over player characters in the world view. The session model hands the
// property, process-wide, its event context (through which the local player is asked for),
// the default name colour and the guild icon's size at each zone entry; they are cleared
// when the zone setup starts and when the model dies.
class PlayerNameProperty
{
public:
	static void setSessionEventContext(std::shared_ptr<LocalEventContext> const & context);
	static std::shared_ptr<LocalEventContext> getSessionEventContext();
	static void setDefaultNameColor(PackedArgb color);
	static PackedArgb getDefaultNameColor();
	static void setGuildIconSize(float width, float height);
	static float getGuildIconWidth();
	static float getGuildIconHeight();
};

#endif
