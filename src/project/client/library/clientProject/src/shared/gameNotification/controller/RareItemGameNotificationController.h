#ifndef INCLUDED_RareItemGameNotificationController_H
#define INCLUDED_RareItemGameNotificationController_H

#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Item;

// "RARN": one notice per item template of a listed rarity that the player received (not one
// given by another player or purchased), naming the item and its rarity ("%ITEM%",
// "%RARITY%"); its status page opens on the item's first equipment slot.
namespace RareItemGameNotificationControllerNamespace
{
	// FORM "RARN" > FORM "0000" > CHUNK "DATA" {rarity names up to the chunk's end} and
	// FORM "SSWA".
	class ControllerSerializer : public ShowStatusWindowControllerSerializer
	{
	public:
		ControllerSerializer();

		void decodeData(DataEncoder const & encoder) override;
		void encodeData(DataEncoder & encoder) const override;
		// Warns of every rarity the item rarity table does not know.
		void validate() const override;

		std::vector<CrcString> rarities;

	protected:
		void readOwnData(DataFileReadInterface & reader) override;
		void writeOwnData(DataFileWriteInterface & writer) const override;
	};
}

class RareItemGameNotificationController : public GameNotificationController
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	RareItemGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~RareItemGameNotificationController() override;

	Tag getTag() const override;
	CrcString getName() const override;
	void activate() override;
	void deactivate() override;
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

private:
	static void remove();

	void onReceivedItem(std::shared_ptr<Object> const & receiver, std::shared_ptr<Item> const & item, bool received, bool given, bool purchased, std::string const & giverName);

	std::shared_ptr<RareItemGameNotificationControllerNamespace::ControllerSerializer const> const m_serializer;
	std::map<uint32, std::shared_ptr<GameNotification>> m_notifications;
};

#endif
