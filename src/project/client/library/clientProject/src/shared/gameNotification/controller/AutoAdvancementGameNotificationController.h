#ifndef INCLUDED_AutoAdvancementGameNotificationController_H
#define INCLUDED_AutoAdvancementGameNotificationController_H

#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/GameNotificationControllerSerializer.h"
#include "shared/gameNotification/action/OpenInformationWindowGameNotificationAction.h"

#include <memory>
#include <string>

// "ADVN": when the player advances exactly to the kind's level while the kind's character
// option is set, a notice whose button opens an information page; switching the option off
// withdraws it. A character already at the level when the kind is activated gets none.
namespace AutoAdvancementGameNotificationControllerNamespace
{
	// FORM "ADVN" > FORM "0000" > CHUNK "DATA" {int32 level, string characterOption} >
	// FORM "OIWA"; the editing group "ControllerData" ("level", "characterOption") comes first.
	class ControllerSerializer : public GameNotificationControllerSerializer
	{
	public:
		void read(DataFileReadInterface & reader) override;
		void write(DataFileWriteInterface & writer) const override;
		void decodeData(DataEncoder const & encoder) override;
		void encodeData(DataEncoder & encoder) const override;
		void validate() const override;

		int32 level = 0;
		std::string characterOption;
		OpenInformationWindowGameNotificationActionSerializer::Settings action;
	};
}

class AutoAdvancementGameNotificationController : public GameNotificationController
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	AutoAdvancementGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~AutoAdvancementGameNotificationController() override;

	Tag getTag() const override;
	CrcString getName() const override;
	void activate() override;
	void deactivate() override;
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

private:
	static void remove();

	void onCharacterOptionChanged(uint32 optionId, int32 value);
	void onPlayerAdvancedLevel();
	void forget(std::shared_ptr<GameNotification> const & notification);

	std::shared_ptr<AutoAdvancementGameNotificationControllerNamespace::ControllerSerializer const> const m_serializer;
	std::shared_ptr<GameNotification> m_notification;
};

#endif
