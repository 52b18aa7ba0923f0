#ifndef INCLUDED_MissionReadyForCompletionGameNotificationController_H
#define INCLUDED_MissionReadyForCompletionGameNotificationController_H

#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/GameNotificationControllerSerializer.h"
#include "shared/gameNotification/action/ShowMissionCampaignGameNotificationAction.h"

#include "shared/core/Types.h"

#include <map>
#include <memory>

class MissionProgress;

// "MRCN": at activation, a notice per mission ready for completion (state 2), "%MISSION%" its
// display name; its button shows the mission's campaign and rank. Completing the mission's
// iteration withdraws its notice. Missions that become ready later wait for the next
// activation, and a dismissed notice comes back then: no dismissal is remembered.
namespace MissionReadyForCompletionGameNotificationControllerNamespace
{
	// FORM "MRCN" > FORM "0001" > FORM "SMNA"; an old FORM "0000" is accepted and read as
	// nothing.
	class ControllerSerializer : public GameNotificationControllerSerializer
	{
	public:
		void read(DataFileReadInterface & reader) override;
		void write(DataFileWriteInterface & writer) const override;
		void decodeData(DataEncoder const & encoder) override;
		void encodeData(DataEncoder & encoder) const override;
		void validate() const override;

		ShowMissionCampaignGameNotificationActionSerializer::Settings action;
	};
}

class MissionReadyForCompletionGameNotificationController : public GameNotificationController
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	MissionReadyForCompletionGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~MissionReadyForCompletionGameNotificationController() override;

	Tag getTag() const override;
	CrcString getName() const override;
	void activate() override;
	void deactivate() override;
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

private:
	static void remove();

	void post(MissionProgress const & progress);
	void onMissionIterationCompleted(std::shared_ptr<MissionProgress> const & progress, bool fromReadyState);

	std::shared_ptr<MissionReadyForCompletionGameNotificationControllerNamespace::ControllerSerializer const> const m_serializer;
	// By mission id: the CRC of the mission template's file name.
	std::map<uint32, std::shared_ptr<GameNotification>> m_notifications;
};

#endif
