/*
 * Downloads the files the login server listed but the disk lacks, then reloads the program and
 * reconnects to the account service. The constructor subscribes to three connection events and
 * filters the list. Each update then drives m_state through these steps. State 0 asks the login
 * connection for patch addresses, and state 1 waits for them. onPatchServiceAddresses moves to
 * state 2, which tries the addresses in order. State 3 requests the last remaining file, and state
 * 4 waits while onReceivedFile and onReceivedFilePart write it part by part and return to state 3.
 * State 5 resets and reinitializes everything. Any failure returns to the account window with a
 * notice.
 */
#include "shared/window/PatchWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/network/PatchConnection.h"
#include "shared/network/UserAuthConnection.h"
#include "shared/window/AccountConnectingWindow.h"
#include "shared/window/LoginHandshake.h"

#include "shared/PatchServerAddressRequestMessage.h"
#include "shared/message/FileTransferMessages.h"

#include "shared/userInterface/StateUiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"
#include "shared/event/EventContext.h"
#include "shared/file/File.h"
#include "shared/file/FileSystem.h"
#include "shared/resource/ResourceListManager.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <cstdio>

namespace PatchWindowNamespace
{
	int32 const cms_abortKeyCode = 0;
	// The count of numbered copies, "-shared:patch0" to "-shared:patch8", that each tip change
	// sets alongside the base state name.
	int const cms_numberOfTipStates = 9;

	struct PatchLabels
	{
		CrcString fileCompletionRatio{"patch|fileCompletionRatio"};
		CrcString totalCompletionRatio{"patch|totalCompletionRatio"};
		CrcString caption{"patch|caption"};
		CrcString cancel{"patch|Cancel"};
		// This is the name of a state control on the page. The constructor reads its number of
		// states, and update rotates it in UiStateRegistry.
		CrcString tipState{"-shared:patch"};
	};

	PatchLabels const & getPatchLabels()
	{
		static PatchLabels const labels;
		return labels;
	}

	// The files still to fetch: an entry whose file is on disk with its CRC and length is
	// skipped, unless its expected CRC is 0. A name listed twice is checked and kept once.
	std::vector<AuthFileRecord> checkFiles(std::vector<AuthFileRecord> const & files, std::vector<AuthFileRecord> & listed)
	{
		std::vector<AuthFileRecord> kept;
		for (AuthFileRecord const & entry : files)
		{
			bool seen = false;
			// This is a linear scan of earlier entries, so only the first entry with a given name
			// is kept.
			for (AuthFileRecord const & earlier : listed)
				seen = seen || earlier.fileName == entry.fileName;
			if (seen)
				continue;
			// Every distinct entry is recorded here, skipped ones included, so findListed later
			// accepts any listed name.
			listed.push_back(entry);
			std::shared_ptr<File> const file = FileSystem::open(entry.fileName, true, true, true);
			// An expected CRC of 0 never matches, so such a file is always fetched.
			bool const matches = entry.crc != 0 && file && file->isOpen() && file->getCrc() == entry.crc && static_cast<int64>(file->getLength()) == static_cast<int64>(entry.length);
			if (matches)
				REPORT_INFORMATION(("Skipping %s", entry.fileName.getString()));
			else
				kept.push_back(entry);
		}
		return kept;
	}
}

using namespace PatchWindowNamespace;

char const * const PatchWindow::cms_pageName = "ui/patch.uip";
float const PatchWindow::cms_tipSeconds = 15.0f;

PatchWindow::PatchWindow(std::vector<AuthFileRecord> const & files, std::shared_ptr<LocalEventContext> const & eventContext, std::shared_ptr<UserAuthConnection> const & loginConnection, NetworkAddress const & loginAddress, NetworkAddress const & webAddress) :
	GameWindow("PatchWindow", 0),
	UiParameterInterface(),
	m_files(),
	m_listed(),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_renderer(),
	m_eventContext(eventContext),
	m_loginConnection(loginConnection),
	m_loginAddress(loginAddress),
	m_webAddress(webAddress),
	m_patchConnection(std::make_shared<PatchConnection>(eventContext)),
	m_state(0),
	m_totalFiles(0),
	m_caption(),
	m_patchAddresses(),
	m_nextPatchAddress(-1),
	m_currentFile(),
	m_expectedSize(0),
	m_partCounter(0),
	m_receivedBytes(0),
	m_output(ClientBridge::getCachesPath()),
	m_tipTimer(cms_tipSeconds),
	m_tipCount(0)
{
	// The destructor removes the same three subscriptions from the same context, which this window
	// keeps alive through m_eventContext.
	UserAuthConnection::Events::patchServiceAddresses().subscribe(*m_eventContext, this, &PatchWindow::onPatchServiceAddresses);
	PatchConnection::Events::receivedFile().subscribe(*m_eventContext, this, &PatchWindow::onReceivedFile);
	PatchConnection::Events::receivedFilePart().subscribe(*m_eventContext, this, &PatchWindow::onReceivedFilePart);
	WindowManager::addWindow(this);
	m_files = checkFiles(files, m_listed);
	// The total is fixed after skipping. For example, with 4 files and 1 left,
	// totalCompletionRatio gives 3/4 = 0.75.
	m_totalFiles = static_cast<int32>(m_files.size());
	if (m_page)
	{
		std::shared_ptr<UiControl> const control = m_page->findControl(getPatchLabels().tipState);
		// The tip count is taken only from a StateUiControl. Otherwise it stays 0, and update
		// never rotates the tips.
		if (control && control->getTag() == StateUiControl::cms_tag)
			m_tipCount = static_cast<StateUiControl const &>(*control).getNumberOfStates();
	}
}

PatchWindow::~PatchWindow()
{
	UserAuthConnection::Events::patchServiceAddresses().unsubscribe(*m_eventContext, this, &PatchWindow::onPatchServiceAddresses);
	PatchConnection::Events::receivedFile().unsubscribe(*m_eventContext, this, &PatchWindow::onReceivedFile);
	PatchConnection::Events::receivedFilePart().unsubscribe(*m_eventContext, this, &PatchWindow::onReceivedFilePart);
}

int PatchWindow::handleEvent(WindowEvent & event)
{
	if (!isTransitioning())
	{
		// The page's result is ignored, so an event the page took still drives update or abort.
		if (m_page)
			m_page->processInputEvent(event, *this, std::string());
		if (event.kind == WindowEvent::K_update)
			update(event.elapsedSeconds);
		else if (event.kind == WindowEvent::K_keyUp && event.keyCode == cms_abortKeyCode && !isTransitioning())
			abort();
	}
	return GameWindow::handleEvent(event);
}

void PatchWindow::draw(RenderInterface & renderInterface)
{
	if (m_page)
		drawPage(renderInterface, *m_page, m_renderer, *this);
	else
		clearFrame(renderInterface);
}

float PatchWindow::getFloat(CrcString const & label)
{
	if (label == getPatchLabels().fileCompletionRatio)
		return m_expectedSize < 1 ? 0.0f : static_cast<float>(m_receivedBytes) / static_cast<float>(m_expectedSize);
	if (label == getPatchLabels().totalCompletionRatio)
		return m_totalFiles < 1 ? 0.0f : static_cast<float>(m_totalFiles - static_cast<int32>(m_files.size())) / static_cast<float>(m_totalFiles);
	return UiParameterInterface::getFloat(label);
}

std::string const & PatchWindow::getString(CrcString const & label)
{
	if (label == getPatchLabels().caption)
		return m_caption;
	return UiParameterInterface::getString(label);
}

void PatchWindow::processUiEvent(CrcString const & label, float const value)
{
	if (label == getPatchLabels().cancel)
	{
		if (!isTransitioning())
			abort();
		return;
	}
	UiParameterInterface::processUiEvent(label, value);
}

void PatchWindow::abort()
{
	// Re-reads the search locations, drops any partial output and returns to the account window
	// with the "patch_abort" notice.
	FileSystem::readSearchLocations();
	m_output.abandon();
	LoginHandshake::returnToAccountWindow(*this, CrcString("patch_abort"));
}

void PatchWindow::fail(char const * const notice, CrcString const & fileName, std::string const & reason)
{
	WARNING(true, ("PatchWindow: %s", reason.c_str()));
	m_output.abandon();
	FileSystem::readSearchLocations();
	// The notice's "%FILENAME%" key is substituted with the file's name.
	LoginHandshake::returnToAccountWindow(*this, CrcString(notice), NotifyWindow::Substitutions{{"%FILENAME%", fileName.getString()}});
}

AuthFileRecord const * PatchWindow::findListed(CrcString const & fileName) const
{
	for (AuthFileRecord const & entry : m_listed)
		if (entry.fileName == fileName)
			return &entry;
	return nullptr;
}

void PatchWindow::update(float const elapsedTime)
{
	// The login connection is updated even during a transition; the patch connection is updated
	// only while none runs.
	m_loginConnection->update(elapsedTime);
	if (!isTransitioning())
		m_patchConnection->update(elapsedTime);
	if (isTransitioning())
		return;

	if (m_tipCount != 0 && m_tipTimer.updateAndReset(elapsedTime))
	{
		// Example: with 3 tips and current state 2, the next state is (2 + 1) % 3 = 0. The timer
		// fires every cms_tipSeconds.
		int32 const tip = (UiStateRegistry::getStateIndex(getPatchLabels().tipState) + 1) % m_tipCount;
		UiStateRegistry::setStateIndex(getPatchLabels().tipState, tip);
		for (int i = 0; i < cms_numberOfTipStates; ++i)
		{
			char name[32];
			// "-shared:patch" and one digit fit well inside the 32-byte buffer.
			snprintf(name, sizeof(name), "%s%d", getPatchLabels().tipState.getString(), i);
			UiStateRegistry::setStateIndex(CrcString(name), tip);
		}
	}

	switch (m_state)
	{
	case 0:
		// The state moves on before sending, so the request goes out only once.
		m_state = 1;
		m_loginConnection->send(PatchServerAddressRequestMessage());
		m_caption = "Connecting to PatchServer...";
		break;
	case 1:
		// This state only waits: onPatchServiceAddresses moves it on, and a lost login connection
		// ends patching.
		if (!m_loginConnection->isConnected())
			LoginHandshake::returnToAccountWindow(*this, CrcString("disconnect"));
		break;
	case 2:
		if (m_patchConnection->isConnected())
		{
			// If every listed file was already on disk, connecting still ends here with
			// "patch_no_files".
			if (!m_files.empty())
				m_state = 3;
			else
				LoginHandshake::returnToAccountWindow(*this, CrcString("patch_no_files"));
		}
		else if (!m_patchConnection->isConnecting())
		{
			// Each attempt advances the index. With 2 addresses, failures go from 0 to 1 to 2, and
			// once the index is out of range the next check gives "connect_fail".
			if (m_nextPatchAddress >= 0 && m_nextPatchAddress < static_cast<int32>(m_patchAddresses.size()))
			{
				NetworkAddress const & address = m_patchAddresses[static_cast<size_t>(m_nextPatchAddress)];
				REPORT_INFORMATION(("[ClientProject/PatchWindow] connecting to patch service: %s", address.getText().c_str()));
				m_patchConnection->connect(address);
				++m_nextPatchAddress;
			}
			else
				LoginHandshake::returnToAccountWindow(*this, CrcString("connect_fail"));
		}
		break;
	case 3:
		if (!m_files.empty())
		{
			m_state = 4;
			// Files are taken from the back, so they download from the end of the list to the
			// front.
			CrcString const & name = m_files.back().fileName;
			m_patchConnection->send(FileRequestMessage(name));
			m_caption = std::string("Receiving ") + name.getString();
		}
		else
			m_state = 5;
		break;
	case 4:
		// A connection lost during a transfer drops the partial file before returning.
		if (!m_patchConnection->isConnected())
		{
			m_output.abandon();
			FileSystem::readSearchLocations();
			LoginHandshake::returnToAccountWindow(*this, CrcString("disconnect"));
		}
		break;
	case 5:
	{
		// The password is held in a local across the reset and initialize chains and set again
		// after them.
		std::string const password = GameWindow::getPassword();
		// The page is released before the reset and fetched again once everything has been
		// reinitialized.
		m_page.reset();
		ResetChain::run();
		ConfigFile::reload();
		FileSystem::readSearchLocations();
		ResourceListManager::reloadAll();
		InitializeChain::run();
		m_page = UiPageList::fetch(CrcString(cms_pageName));
		GameWindow::setPassword(password);
		new AccountConnectingWindow(m_loginAddress, m_webAddress);
		transition(nullptr);
		break;
	}
	default:
		break;
	}
}

// ======================================================================

void PatchWindow::onPatchServiceAddresses(std::vector<NetworkAddress> const & addresses)
{
	if (isTransitioning())
		return;
	// Dropping the login connection here means state 1's disconnect check no longer applies, since
	// the state has already moved on.
	m_state = 2;
	m_loginConnection->disconnect();
	m_patchAddresses = addresses;
	m_nextPatchAddress = 0;
}

void PatchWindow::onReceivedFile(CrcString const & fileName, int32 const size)
{
	if (isTransitioning())
		return;
	// The per-file counters are reset before the checks, so progress reads 0 even for a rejected
	// file.
	m_currentFile = fileName;
	m_expectedSize = size;
	m_partCounter = 0;
	m_receivedBytes = 0;
	// Only a file the login server listed, with the size it listed, is taken.
	AuthFileRecord const * const entry = findListed(fileName);
	if (!entry)
	{
		fail("patch_write_failed", fileName, std::string("the patch server sent a file that was not listed: ") + fileName.getString());
		return;
	}
	// A negative size is rejected before the unsigned comparison, where -1 would otherwise become
	// a huge length.
	if (size < 0 || static_cast<uint32>(size) != entry->length)
	{
		fail("patch_write_failed", fileName, std::string(fileName.getString()) + ": the patch server announced " + std::to_string(size) + " bytes, the list " + std::to_string(entry->length));
		return;
	}
	// Output starts with the CRC and length from the list, so finish can check the file against
	// them.
	if (!m_output.begin(fileName.getString(), entry->crc, entry->length))
		fail("patch_write_failed", fileName, m_output.getError());
}

void PatchWindow::onReceivedFilePart(CrcString const & fileName, int32 const partIndex, uint8 const * const data, uint32 const length)
{
	if (isTransitioning())
		return;
	if (!m_output.isOpen() || fileName != m_currentFile)
	{
		// The notice names the file being received when there is one, else the unexpected file.
		fail("patch_abort_write", m_output.isOpen() ? m_currentFile : fileName, std::string("a part of a file not being received: ") + fileName.getString());
		return;
	}
	// Parts must arrive in order starting at 0, one per request.
	if (partIndex != m_partCounter)
	{
		fail("patch_abort_write", fileName, "part mismatch " + std::to_string(partIndex) + " != " + std::to_string(m_partCounter));
		return;
	}
	if (!m_output.append(data, length))
	{
		fail("patch_abort_write", fileName, m_output.getError());
		return;
	}
	m_receivedBytes += static_cast<int32>(length);
	++m_partCounter;
	if (!m_output.isComplete())
	{
		// Only one part is requested at a time, after the previous one is written.
		m_patchConnection->send(FilePartRequestMessage());
		return;
	}

	// This path is used only for the log line.
	std::string const finalPath = ClientBridge::getCachesPath() + "/" + fileName.getString();
	REPORT_INFORMATION(("Received %s", finalPath.c_str()));
	if (!m_output.finish())
	{
		fail("patch_abort_write", fileName, m_output.getError());
		return;
	}
	REPORT_INFORMATION(("%s renamed", fileName.getString()));
	// Back to state 3, so the next update requests the next file. The erase removes the single
	// entry with this name, since names are unique after checkFiles.
	m_state = 3;
	for (auto entry = m_files.begin(); entry != m_files.end(); ++entry)
		if (entry->fileName == fileName)
		{
			m_files.erase(entry);
			break;
		}
}

// ======================================================================

std::shared_ptr<UiPage> const & PatchWindow::getPage() const
{
	return m_page;
}

int32 PatchWindow::getState() const
{
	return m_state;
}

int32 PatchWindow::getTotalFiles() const
{
	return m_totalFiles;
}

int32 PatchWindow::getTipCount() const
{
	return m_tipCount;
}

std::vector<AuthFileRecord> const & PatchWindow::getFiles() const
{
	return m_files;
}

std::shared_ptr<PatchConnection> const & PatchWindow::getPatchConnection() const
{
	return m_patchConnection;
}
