#ifndef INCLUDED_LoadWindow_H
#define INCLUDED_LoadWindow_H

#include "shared/window/GameWindow.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/UserAuthenticateSuccessMessage_0001.h"

#include <memory>
#include <string>

class AssetLoader;
class UserAuthConnection;

// The loading screen between the login and the choice of a cluster. It fills one asset
// loader with everything that must happen before play, in this order: the game's
// initialise chain entry by entry, the wearable atlases and the character creation data
// (each expanding into one request per entry), the store's products, the offer wall's user,
// the presentation record "system/game.xml" with a fetch for every resource it names, the
// session model's initialisation, the blurb and the news of the web server, and a last
// empty step; it runs one request per frame while "ui/gameflow/load.uip" shows the ratio
// and a caption. When the loader is empty it starts the front-end music and opens the
// cluster selection. The news and blurb downloads hold the loading until they finish or
// their stream gives up (ten seconds on the engine clock); the server connection is not
// watched here.
class LoadWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_pageName;

	LoadWindow(std::shared_ptr<DynamicData> const & session, std::shared_ptr<UserAuthConnection> const & loginConnection, UserAuthenticateSuccessMessage_0001 const & message);
	~LoadWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	// "load|completionRatio".
	float getFloat(CrcString const & label) override;
	// "load|caption": a loading tip chosen by the ratio while the record has tips and the
	// front request has no caption of its own to put first, else the front request's.
	std::string const & getString(CrcString const & label) override;

	std::shared_ptr<UiPage> const & getPage() const override;
	AssetLoader const & getLoader() const;
	std::shared_ptr<GameSettings> const & getStaticData() const;

private:
	void stepLoader();

	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<UserAuthConnection> const m_loginConnection;
	UserAuthenticateSuccessMessage_0001 const m_message;
	std::shared_ptr<UiPage> const m_page;
	UiRenderer m_renderer;
	std::shared_ptr<AssetLoader> const m_loader;
	std::shared_ptr<GameSettings> m_staticData;
	std::string m_caption;
};

#endif
