#ifndef INCLUDED_ItemPurchaseConfirmationWindow_H
#define INCLUDED_ItemPurchaseConfirmationWindow_H

#include "shared/window/PageOverlayWindow.h"

#include <memory>
#include <string>

class DynamicData;
class ItemTemplate;
class MessageBase;
class UiImage;

// The one confirmation every item purchase passes through ("ui/platinumpurchaseconfirmation.uip",
// domain "purchaseConfirmation|"): the item's name, icon, description, requirements,
// modifications and cost. Whoever offers the item builds the purchase request, opens this
// window with it and a result object, and forgets it; Yes sends the request unchanged on the
// zone connection, No sends nothing, and either closes the window at the next update. It never
// reads the request or the server's answer. Modal: nothing reaches the windows beneath.
class ItemPurchaseConfirmationWindow : public PageOverlayWindow
{
public:
	// How an opener learns the outcome. The opener holds plain pointers back into its own
	// state: it clears them in its destructor, and every implementation skips a write through
	// a cleared pointer, since the confirmation may outlive it.
	class ResultInterface
	{
	public:
		virtual ~ResultInterface();
		// Yes, before the request is sent.
		virtual void onPurchaseRequested() = 0;
		// The last call of a Yes (true) and the only call of a No (false).
		virtual void onClosed(bool confirmed) = 0;
		// Yes, after the request was handed to the zone connection.
		virtual void onPurchaseSent() = 0;
	};

	static char const * const cms_pageName;

	// Adds itself to the window manager, which owns it. Without a player object the icon and
	// the requirements stay empty; the result may be empty.
	ItemPurchaseConfirmationWindow(std::shared_ptr<DynamicData> const & session, std::shared_ptr<MessageBase> const & request, std::shared_ptr<ItemTemplate const> const & item, bool costIsPlatinum, int32 cost, std::shared_ptr<ResultInterface> const & result);
	~ItemPurchaseConfirmationWindow() override;

	bool getBoolean(CrcString const & label) override;
	std::shared_ptr<UiImage const> getImage(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<MessageBase> const & getRequest() const;
	std::shared_ptr<ItemTemplate const> const & getItem() const;
	std::shared_ptr<ResultInterface> const & getResult() const;

private:
	void confirm();
	void decline();

	std::shared_ptr<MessageBase> const m_request;
	std::shared_ptr<ItemTemplate const> const m_item;
	bool const m_costIsPlatinum;
	int32 const m_cost;
	std::shared_ptr<ResultInterface> const m_result;
	std::shared_ptr<UiImage const> m_icon;
	std::string m_requirements;
};

#endif
