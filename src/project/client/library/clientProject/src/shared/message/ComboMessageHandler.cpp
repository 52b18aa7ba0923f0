/*
 * Shows a ComboMessage on the object it targets: floating text under the CRC of "_combo" and a
 * client effect event, each only when the message carries one.
 */
#include "shared/message/ComboMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/Crc.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/property/AddOverheadTextEvent.h"

namespace ComboMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ComboMessageHandler::ComboMessageHandler() :
	ZoneMessageHandler("ComboMessageHandler", &ComboMessageHandlerNamespace::ms_validator)
{
}

void ComboMessageHandler::handleMessage(NetworkConnection & connection, ComboMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getTargetId());
	if (!object)
		return;
	// Text and effect are independent; a message with empty text and a nonzero effect id, for
	// example, only plays the effect.
	if (!message.getText().empty())
	{
		static uint32 const s_combo = Crc::calculate("_combo");
		AddOverheadTextEvent::fire(*object, s_combo, message.getText());
	}
	if (message.getClientEffectEventId() != 0)
		PlayClientEffectEventEvent::fire(*object, nullptr, message.getClientEffectEventId());
}
