/*
 * Applies an experience grant to an object the session knows and floats "+xp" over it, reading the
 * object's level before and after the grant to spot a level change. A change is told to the
 * session. Only when the object is the session's player is a level-up text built from the client
 * configuration and sent as a system message.
 */
#include "shared/message/GrantExperienceMessageHandler.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/core/Crc.h"
#include "shared/core/StringUtilities.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerPropertyTemplate.h"
#include "shared/player/skill/Skill.h"
#include "shared/property/AddOverheadTextEvent.h"
#include "shared/property/PropertyTemplate.h"

#include <string>

namespace GrantExperienceMessageHandlerNamespace
{
	// Lives at namespace scope, so it outlasts the handler that keeps its address.
	MessageValidatorTrue ms_validator;
}

GrantExperienceMessageHandler::GrantExperienceMessageHandler() :
	ZoneMessageHandler("GrantExperienceMessageHandler", &GrantExperienceMessageHandlerNamespace::ms_validator)
{
}

void GrantExperienceMessageHandler::handleMessage(NetworkConnection & connection, GrantExperienceMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	std::shared_ptr<Object> const object = session ? GetObjectByIdQuery::ask(*session, message.getObjectId()) : nullptr;
	if (!object)
		return;
	// Read before the grant. Any difference afterwards, up or down, counts as a level change.
	int32 const levelBefore = GetLevelQuery::query(*object, 0);
	GrantExperienceEvent::fire(*object, message.getExperience());
	static uint32 const s_xp = Crc::calculate("_xp");
	AddOverheadTextEvent::fire(*object, s_xp, "+xp");
	int32 const level = GetLevelQuery::query(*object, 0);
	if (level == levelBefore)
		return;
	PlayerLeveledEvent::get().fire(*session, *object);
	if (GetPlayerQuery::ask(*session) != object)
		return;
	std::shared_ptr<PropertyTemplate const> const playerTemplate = PlayerPropertyTemplate::find(*object);
	if (!playerTemplate)
		return;
	PlayerPropertyTemplate::AdvancementData const advancement = PlayerPropertyTemplate::getAdvancementData(*playerTemplate, level);
	// A skill at the new level picks the first text, otherwise the other one. An empty text sends
	// nothing.
	std::string text = advancement.skill ? ClientGameConfig::getExperienceGrantedText() : ClientGameConfig::getExperienceGrantedOtherText();
	if (text.empty())
		return;
	// For example, level 12 turns "%LEVEL%" into "12". Without a skill, "%SKILL%" stays as
	// written.
	StringUtilities::replaceAll(text, "%LEVEL%", std::to_string(level));
	if (advancement.skill)
		StringUtilities::replaceAll(text, "%SKILL%", advancement.skill->getDisplayName());
	SystemMessageEvent::fire(*session, text, true, false);
}
