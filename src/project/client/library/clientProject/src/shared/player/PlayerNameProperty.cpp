#include "shared/player/PlayerNameProperty.h"

#include "shared/event/EventContext.h"

namespace PlayerNamePropertyNamespace
{
	std::shared_ptr<LocalEventContext> ms_sessionEventContext;
	PackedArgb ms_defaultNameColor;
	float ms_guildIconWidth = 0.0f;
	float ms_guildIconHeight = 0.0f;
}

using namespace PlayerNamePropertyNamespace;

void PlayerNameProperty::setSessionEventContext(std::shared_ptr<LocalEventContext> const & context)
{
	ms_sessionEventContext = context;
}

std::shared_ptr<LocalEventContext> PlayerNameProperty::getSessionEventContext()
{
	return ms_sessionEventContext;
}

void PlayerNameProperty::setDefaultNameColor(PackedArgb const color)
{
	ms_defaultNameColor = color;
}

PackedArgb PlayerNameProperty::getDefaultNameColor()
{
	return ms_defaultNameColor;
}

void PlayerNameProperty::setGuildIconSize(float const width, float const height)
{
	ms_guildIconWidth = width;
	ms_guildIconHeight = height;
}

float PlayerNameProperty::getGuildIconWidth()
{
	return ms_guildIconWidth;
}

float PlayerNameProperty::getGuildIconHeight()
{
	return ms_guildIconHeight;
}
