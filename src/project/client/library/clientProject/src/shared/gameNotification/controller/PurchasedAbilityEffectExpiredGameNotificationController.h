#ifndef INCLUDED_PurchasedAbilityEffectExpiredGameNotificationController_H
#define INCLUDED_PurchasedAbilityEffectExpiredGameNotificationController_H

#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"

#include "shared/core/CrcString.h"

#include <map>
#include <memory>

class AbilityEffect;

// "PAEN": one notice per ability-effect category whose purchased effect (a file under
// "abilityeffect/purchased/") expired, naming the item of the same file name under "item/"
// with ".itm" for ".aet" ("%ITEM%"); an effect of that category added again withdraws it.
namespace PurchasedAbilityEffectExpiredGameNotificationControllerNamespace
{
	// FORM "PAEN" > FORM "0000" > FORM "SSWA".
	class ControllerSerializer : public ShowStatusWindowControllerSerializer
	{
	public:
		ControllerSerializer();
	};
}

class PurchasedAbilityEffectExpiredGameNotificationController : public GameNotificationController
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	PurchasedAbilityEffectExpiredGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~PurchasedAbilityEffectExpiredGameNotificationController() override;

	Tag getTag() const override;
	CrcString getName() const override;
	void activate() override;
	void deactivate() override;
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

private:
	static void remove();

	void onEffectExpired(CrcString const & effectName);
	void onEffectAdded(std::shared_ptr<AbilityEffect> const & effect);

	std::shared_ptr<PurchasedAbilityEffectExpiredGameNotificationControllerNamespace::ControllerSerializer const> const m_serializer;
	std::map<CrcString, std::shared_ptr<GameNotification>> m_notifications;
};

#endif
