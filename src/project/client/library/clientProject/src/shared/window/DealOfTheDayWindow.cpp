#include "shared/window/DealOfTheDayWindow.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/resource/VersionedDataFile.h"

namespace DealOfTheDayWindowNamespace
{
	DealOfTheDayWindow::Settings ms_dealOfTheDaySettings;
	int32 ms_numberOfOpenWindows = 0;
	DealOfTheDayWindow::Implementation * ms_dealOfTheDayImplementation = nullptr;

	void readDealOfTheDaySettings(DataFileReadInterface & reader, Tag const version)
	{
		reader.enterForm(version);
		reader.enterChunk(makeTag("STAT"));
		ms_dealOfTheDaySettings.enabled = reader.readBool();
		reader.readString(ms_dealOfTheDaySettings.sceneTemplateName);
		reader.readString(ms_dealOfTheDaySettings.hardpointName);
		ms_dealOfTheDaySettings.minimumLevel = reader.readInt32();
		ms_dealOfTheDaySettings.lobbyDelay = reader.readFloat();
		reader.exitChunk();
		reader.exitForm();
	}

	void readDealOfTheDaySecondSettings(DataFileReadInterface & reader, Tag const version)
	{
		reader.enterChunk(version);
		ms_dealOfTheDaySettings.shownAutomatically = reader.readBool();
		reader.exitChunk();
	}
}

using namespace DealOfTheDayWindowNamespace;

char const * const DealOfTheDayWindow::cms_fileName = "system/deal_of_the_day_window.xml";
char const * const DealOfTheDayWindow::cms_secondFileName = "system/deal_of_the_day_window2.xml";

void DealOfTheDayWindow::install()
{
	ProjectInitializeChain::add(load, "DealOfTheDayWindow");
}

void DealOfTheDayWindow::load()
{
	VersionedDataFile::load(cms_fileName, false, true, makeTag("DOTD"), {makeTag("0001")}, &readDealOfTheDaySettings);
	VersionedDataFile::load(cms_secondFileName, false, true, makeTag("DTD2"), {makeTag("0000")}, &readDealOfTheDaySecondSettings);
}

bool DealOfTheDayWindow::isEnabled() { return ms_dealOfTheDaySettings.enabled; }
bool DealOfTheDayWindow::isShownAutomatically() { return ms_dealOfTheDaySettings.shownAutomatically; }
int32 DealOfTheDayWindow::getMinimumLevel() { return ms_dealOfTheDaySettings.minimumLevel; }
float DealOfTheDayWindow::getLobbyDelay() { return ms_dealOfTheDaySettings.lobbyDelay; }
bool DealOfTheDayWindow::isOpen() { return ms_numberOfOpenWindows > 0; }
DealOfTheDayWindow::Settings const & DealOfTheDayWindow::getSettings() { return ms_dealOfTheDaySettings; }

DealOfTheDayWindow::Implementation::~Implementation() = default;

void DealOfTheDayWindow::setImplementation(Implementation * const implementation)
{
	ms_dealOfTheDayImplementation = implementation;
}

Window * DealOfTheDayWindow::open(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 const mode, std::string const & returnWindow)
{
	return ms_dealOfTheDayImplementation ? ms_dealOfTheDayImplementation->open(staticData, session, mode, returnWindow) : nullptr;
}

DealOfTheDayWindow::DealOfTheDayWindow()
{
	++ms_numberOfOpenWindows;
}

DealOfTheDayWindow::~DealOfTheDayWindow()
{
	--ms_numberOfOpenWindows;
}
