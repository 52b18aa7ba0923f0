#ifndef INCLUDED_BarkPopupWindow_H
#define INCLUDED_BarkPopupWindow_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/object/ObjectNotification.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/window/Window.h"

#include <memory>
#include <string>
#include <vector>

class BarkTemplate;
class DynamicData;
class GameSettings;
class Icon;
class Object;
class UiPage;

// The pop-up in which a non-player character barks: a short speech shown line by line with the
// speaker's names and portrait, on the bark template's page ("ui/hud/bark_popup.uip" unless the
// template names another; domain "barkPopup|"). When the template names a client effect, the
// effect first plays on the world object of the named template nearest the player, and the page
// shows only once the effect object has left the world; without one, or when the effect cannot
// start (with a warning), it shows at once. While hidden it takes no event and draws nothing.
//
// The heads-up display hosts it. The window never closes itself: "Exit" sets the host's close
// request, and while the request is set no command runs and no event is taken.
class BarkPopupWindow : public Window, public UiParameterInterface
{
public:
	// Watches the bark's effect object: its leaving the world shows the page. The window takes
	// it off every effect object it still watches when the window goes, so that an effect that
	// outlives the window calls nothing.
	class ClientEffectObjectNotification : public ObjectNotification
	{
	public:
		explicit ClientEffectObjectNotification(BarkPopupWindow * window);
		~ClientEffectObjectNotification() override;

		void removedFromWorld(std::shared_ptr<Object> const & object) override;
		// The window calls nothing after this.
		void detach();

	private:
		BarkPopupWindow * m_window;
	};

	BarkPopupWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * closeRequested);
	~BarkPopupWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	bool getBoolean(CrcString const & label) override;
	std::shared_ptr<UiImage const> getImage(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	// A bark by its template's file name: the page, the portrait, and the bark from its start.
	void show(CrcString const & barkName);
	// From the first line, with the effect played again.
	void restart();
	// The page shown: it hears that it opened.
	void showPage();

	CrcString const & getBarkName() const;
	bool * getCloseRequested() const;
	bool isReady() const;
	int32 getBarkIndex() const;
	std::shared_ptr<UiPage> const & getPage() const;

private:
	void startEffect();
	// Every effect object that still lists the notification.
	void forgetEffects();

	std::shared_ptr<GameSettings> const m_gameData;
	std::shared_ptr<DynamicData> const m_dynamicData;
	std::shared_ptr<ClientEffectObjectNotification> const m_effectNotification;
	bool * const m_closeRequested;
	std::shared_ptr<UiPage> m_page;
	UiRenderer m_uiRenderer;
	std::shared_ptr<BarkTemplate const> m_barkTemplate;
	std::shared_ptr<Icon const> m_portrait;
	int32 m_barkIndex;
	bool m_ready;
	CrcString m_barkName;
	// The effect objects that carry the notification, held weakly.
	std::vector<std::weak_ptr<Object>> m_watchedEffects;
};

#endif
