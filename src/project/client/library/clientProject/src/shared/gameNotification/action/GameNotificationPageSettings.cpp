/*
 * Reads, writes, edits and checks the single page name shared by the action families that open an
 * information page. Each call takes the family's own form tag or group name, so one layout serves
 * every such family.
 */
#include "shared/gameNotification/action/GameNotificationPageSettings.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace GameNotificationPageSettingsNamespace
{
	Tag const cs_pageSettingsVersion = makeTag("0000");
	char const * const cs_pageSettingsUiPageName = "uiPage";
}

using namespace GameNotificationPageSettingsNamespace;

// The domain a page must belong to for validate to accept it without a warning.
char const * const GameNotificationPageSettings::cms_informationDomainName = "GameNotificationInformation";

void GameNotificationPageSettings::read(CrcString & uiPage, Tag const formTag, DataFileReadInterface & reader)
{
	reader.enterForm(formTag);
	// Only version "0000" exists; any other tag is reported before the chunk is entered.
	if (reader.getCurrentTag() != cs_pageSettingsVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cs_pageSettingsVersion);
	reader.readString(uiPage);
	reader.exitChunk();
	reader.exitForm();
}

void GameNotificationPageSettings::write(CrcString const & uiPage, Tag const formTag, DataFileWriteInterface & writer)
{
	writer.insertForm(formTag);
	writer.insertChunk(cs_pageSettingsVersion);
	// The same field name keys the page in encodeData and decodeData.
	writer.writeString(uiPage, cs_pageSettingsUiPageName);
	writer.exitChunk();
	writer.exitForm();
}

void GameNotificationPageSettings::decodeData(CrcString & uiPage, char const * const groupName, DataEncoder const & encoder)
{
	DataEncoder group;
	// Without the group, uiPage keeps the value it already held.
	if (encoder.getSubEncoder(groupName, group))
		group.getFileName(cs_pageSettingsUiPageName, uiPage);
}

void GameNotificationPageSettings::encodeData(CrcString const & uiPage, char const * const groupName, DataEncoder & encoder)
{
	DataEncoder group;
	group.setFileName(cs_pageSettingsUiPageName, "Select UiPage", "ui", uiPage, false);
	encoder.setSubEncoder(groupName, group);
}

void GameNotificationPageSettings::validate(CrcString const & uiPage, CrcString const & ownerName)
{
	std::shared_ptr<UiPage const> const page = UiPageList::fetchConst(uiPage);
	// The warning fires both when the page cannot be fetched and when it belongs to another
	// domain; nothing is changed in either case.
	WARNING(!page || page->getDomain() != CrcString(cms_informationDomainName), ("%s: tried to use '%s' as a game notification information window, but it is not a page in the correct domain", ownerName.getString(), uiPage.getString()));
}
