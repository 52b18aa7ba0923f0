#ifndef INCLUDED_PatchWindow_H
#define INCLUDED_PatchWindow_H

#include "shared/window/GameWindow.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/LoginRecords.h"

#include "shared/file/CachesFileWriter.h"
#include "shared/network/NetworkAddress.h"
#include "shared/time/Timer.h"
#include "shared/window/NotifyWindow.h"

#include <memory>
#include <string>
#include <vector>

class LocalEventContext;
class PatchConnection;
class UserAuthConnection;

// Brings the data files up to the version the login server expects. It asks the login server
// for the patch servers, fetches every listed file (the last entry first) in parts into the
// Caches directory, then resets the game's data and logs in again through a new connecting
// window. Only a file the login server listed is taken, with the size it listed; each is
// written and checked by a CachesFileWriter before it replaces the old copy. States: 0 start,
// 1 patch servers requested, 2 connecting to a patch server, 3 ready for the next file,
// 4 receiving a file, 5 everything received.
class PatchWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_pageName;
	static float const cms_tipSeconds;

	PatchWindow(std::vector<AuthFileRecord> const & files, std::shared_ptr<LocalEventContext> const & eventContext, std::shared_ptr<UserAuthConnection> const & loginConnection, NetworkAddress const & loginAddress, NetworkAddress const & webAddress);
	~PatchWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	float getFloat(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<UiPage> const & getPage() const override;
	int32 getState() const;
	int32 getTotalFiles() const;
	int32 getTipCount() const;
	std::vector<AuthFileRecord> const & getFiles() const;
	std::shared_ptr<PatchConnection> const & getPatchConnection() const;

private:
	void update(float elapsedTime);
	void abort();
	void fail(char const * notice, CrcString const & fileName, std::string const & reason);
	AuthFileRecord const * findListed(CrcString const & fileName) const;

	void onPatchServiceAddresses(std::vector<NetworkAddress> const & addresses);
	void onReceivedFile(CrcString const & fileName, int32 size);
	void onReceivedFilePart(CrcString const & fileName, int32 partIndex, uint8 const * data, uint32 length);

	std::vector<AuthFileRecord> m_files;
	// Every entry the login server listed, each name once: what may be received.
	std::vector<AuthFileRecord> m_listed;
	std::shared_ptr<UiPage> m_page;
	UiRenderer m_renderer;
	std::shared_ptr<LocalEventContext> m_eventContext;
	std::shared_ptr<UserAuthConnection> m_loginConnection;
	NetworkAddress const m_loginAddress;
	NetworkAddress const m_webAddress;
	std::shared_ptr<PatchConnection> m_patchConnection;
	int32 m_state;
	int32 m_totalFiles;
	std::string m_caption;
	std::vector<NetworkAddress> m_patchAddresses;
	int32 m_nextPatchAddress;
	CrcString m_currentFile;
	int32 m_expectedSize;
	int32 m_partCounter;
	int32 m_receivedBytes;
	CachesFileWriter m_output;
	Timer m_tipTimer;
	int32 m_tipCount;
};

#endif
