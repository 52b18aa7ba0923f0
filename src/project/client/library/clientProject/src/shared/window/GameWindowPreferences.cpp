/*
 * Keeps the client's preferences in the process-wide GameWindowState and persists them as one XML
 * data file in the platform Documents directory. Typed getters look up the state's maps by
 * CrcString and fall back to false, 0, empty or -1 when a key is missing. Many setters write the
 * map and call savePreferences, which rewrites the whole file through PreferencesWriter; others
 * change only memory and rely on a later save. loadPreferences reads the file through
 * PreferencesFile, moves any password found in it to the platform store, and saves again when the
 * read asks for it. Per-account and per-character flags live in Mapping objects created on first
 * access.
 */
#include "shared/window/GameWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/window/GameWindowState.h"
#include "shared/window/PreferencesFile.h"

#include "shared/goal/GoalId.h"

#include "shared/core/ClientEngineMainLoop.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/FatalContainment.h"
#include "shared/core/FormattedString.h"
#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileSaver.h"
#include "shared/data/Mapping.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/file/StdioFile.h"
#include "shared/time/Timestamp.h"

#include <algorithm>
#include <exception>

namespace GameWindowPreferencesNamespace
{
	// Upper bound, in milliseconds, that getFrameSleepTime clamps to.
	int32 const cms_maximumFrameSleepTime = 100;
	// The prefixes are joined to a notification or alert name to form a boolean key in an account
	// Mapping; collectDisabledNotifications strips the notification prefix off again.
	char const * const cms_notificationDisabledPrefix = "notificationDisabled_";
	char const * const cms_alertActivatedPrefix = "alertActivated_";
	// Appended to the preferences path to name the copy of a damaged file.
	char const * const cms_damagedSuffix = ".bad";

	// Saves the whole file for its owner only, through a temporary file that replaces it.
	class PreferencesWriter : public XmlDataFileWriter
	{
	public:
		explicit PreferencesWriter(std::string const & path) : XmlDataFileWriter(path.c_str()), m_path(path) {}

		bool write() override
		{
			// The whole XML is printed into memory and stored owner-only in one DataFileSaver
			// call. Its success is recorded with setWritten as well as returned.
			std::string text;
			print(text);
			bool const saved = DataFileSaver::save(m_path.c_str(), text.data(), text.size(), DataFileSaver::A_ownerOnly);
			setWritten(saved);
			return saved;
		}

	private:
		std::string const m_path;
	};

	// The Documents directory when it is one the file may live in: an absolute path of an
	// existing directory. Without a bridge it is ".", the working directory: never used.
	bool findDocumentsDirectory(std::string & directory)
	{
		directory = ClientBridge::getDocumentsPath();
		// A relative path, or the path of a plain file, fails the check as surely as an empty one.
		return !directory.empty() && directory[0] == '/' && Os::isDirectory(directory.c_str());
	}

	GameWindowState & windowState()
	{
		// Every preference below reads and writes this one shared state.
		return GameWindowState::get();
	}

	bool getBoolean(char const * const key)
	{
		auto const found = windowState().booleans.find(CrcString(key));
		// A missing key reads as false, the same as a stored false.
		return found != windowState().booleans.end() && found->second;
	}

	void setBoolean(char const * const key, bool const value, bool const save)
	{
		// With save false the change stays in memory until any later savePreferences writes the
		// whole state.
		windowState().booleans[CrcString(key)] = value;
		if (save)
			GameWindow::savePreferences();
	}

	float getFloat(char const * const key)
	{
		auto const found = windowState().floats.find(CrcString(key));
		// A missing key reads as 0.0f. setFloat never saves, so float changes reach the file only
		// with a later save.
		return found != windowState().floats.end() ? found->second : 0.0f;
	}

	void setFloat(char const * const key, float const value)
	{
		windowState().floats[CrcString(key)] = value;
	}

	int32 getInteger(char const * const key)
	{
		auto const found = windowState().integers.find(CrcString(key));
		// A missing key reads as 0.
		return found != windowState().integers.end() ? found->second : 0;
	}

	void setInteger(char const * const key, int32 const value, bool const save)
	{
		windowState().integers[CrcString(key)] = value;
		if (save)
			GameWindow::savePreferences();
	}

	std::string getText(char const * const key)
	{
		auto const found = windowState().texts.find(CrcString(key));
		// A missing key reads as empty. setText always saves.
		return found != windowState().texts.end() ? found->second : std::string();
	}

	void setText(char const * const key, std::string const & value)
	{
		windowState().texts[CrcString(key)] = value;
		GameWindow::savePreferences();
	}

	std::shared_ptr<Mapping> const & findOrMakeMapping(GameWindowState::Mappings & mappings, UniqueId const & id)
	{
		// operator[] adds an empty slot for a new id, which is then filled with a fresh Mapping.
		// Callers therefore never get a null mapping, even for an id never seen.
		std::shared_ptr<Mapping> & mapping = mappings[id];
		if (!mapping)
			mapping = std::make_shared<Mapping>();
		return mapping;
	}

	bool getMappingBoolean(UniqueId const & accountId, std::string const & key)
	{
		// Preset to false, which is the result whenever getBoolean does not set it.
		bool value = false;
		GameWindow::getAccountMapping(accountId)->getBoolean(key, value);
		return value;
	}

	void setMappingBoolean(UniqueId const & accountId, std::string const & key, bool const value)
	{
		GameWindow::getAccountMapping(accountId)->setBoolean(key, value);
		GameWindow::savePreferences();
	}

	std::string makeGoalKey(GoalId const & goal)
	{
		char key[64];
		// For a goal with first 3 and second 7 the key is "goal_acknowledged:3:7".
		return FormattedString<64>::sprintf(key, "goal_acknowledged:%u:%u", goal.first, goal.second);
	}

	std::string getListEntry(std::vector<std::string> const & list, int32 const index)
	{
		// A negative index, or one at or past the end, reads as empty. setListEntry refuses it and
		// returns false so callers skip the save. Neither function grows the list.
		return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : std::string();
	}

	bool setListEntry(std::vector<std::string> & list, int32 const index, std::string const & text)
	{
		if (index < 0 || static_cast<size_t>(index) >= list.size())
			return false;
		list[static_cast<size_t>(index)] = text;
		return true;
	}

	// The damaged file's bytes beside it, before the next save replaces it: nothing is lost.
	void keepDamagedFile(std::string const & path, char const * const reason)
	{
		std::string const keptPath = path + cms_damagedSuffix;
		bool kept = false;
		// An exception while copying is swallowed; kept stays false and the warning reports that
		// the file could not be kept.
		try
		{
			StdioFile file(path.c_str());
			if (file.isOpen())
			{
				FileContents const contents = file.readEntireFileAndClose();
				kept = DataFileSaver::save(keptPath.c_str(), contents.data.get(), static_cast<size_t>(contents.length), DataFileSaver::A_ownerOnly);
			}
		}
		catch (std::exception const &)
		{
		}
		WARNING(true, ("%s is damaged (%s): reading stopped there, the rest keeps its defaults, and the file %s", path.c_str(), reason, kept ? ("is kept as " + keptPath).c_str() : "could not be kept"));
	}

	// Reads the file; what came before a block the reader does not accept stays. The reader
	// ends the program on some damage (a tag that is not four characters): contained here,
	// as a damaged settings file must not stop every start.
	void readFile(std::string const & path, PreferencesFile::ReadResult & result)
	{
		// A missing or unopenable file is not damage: result keeps its defaults and nothing is
		// copied aside.
		std::shared_ptr<StdioFile> const file = std::make_shared<StdioFile>(path.c_str());
		if (!file->isOpen())
			return;
		try
		{
			// Held across both open and read, so a fatal raised inside either becomes the
			// exception caught below.
			FatalContainment const containment;
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(file);
			PreferencesFile::read(*reader, result);
		}
		catch (std::exception const & exception)
		{
			// The exception text becomes the reason given in the warning.
			keepDamagedFile(path, exception.what());
		}
	}
}

using namespace GameWindowPreferencesNamespace;

// ======================================================================

void GameWindow::savePreferences()
{
	// The password goes to the platform's store, never into the file.
	if (getRememberPassword() && ClientBridge::getRememberedPassword() != windowState().password)
		ClientBridge::setRememberedPassword(windowState().password);

	// Without a usable Documents directory nothing is written and saveCount does not change, so
	// getPreferencesSaveCount shows the save did not happen.
	std::string directory;
	if (!findDocumentsDirectory(directory))
	{
		REPORT_INFORMATION(("failed to save prefs: '%s' is not the absolute path of a directory", directory.c_str()));
		return;
	}

	// Every exception from building or writing the file is reported here, never passed on, so any
	// setter can call this.
	try
	{
		PreferencesWriter writer(directory + "/" + cms_preferencesFileName);
		PreferencesFile::write(writer);
		// saveCount rises only on a successful write.
		if (writer.save())
			++windowState().saveCount;
		else
			REPORT_INFORMATION(("failed to save prefs"));
	}
	catch (std::exception const & exception)
	{
		REPORT_INFORMATION(("failed to save prefs: %s", exception.what()));
	}
	catch (...)
	{
		REPORT_INFORMATION(("failed to save prefs"));
	}
}

void GameWindow::loadPreferences()
{
	// Only the player's own file: never one of the data directory, the search locations or
	// the downloaded Caches.
	PreferencesFile::ReadResult result;
	std::string directory;
	// Without the Documents directory, result stays at its defaults and only the password steps
	// below apply.
	if (findDocumentsDirectory(directory))
	{
		readFile(directory + "/" + cms_preferencesFileName, result);
	}

	// A password of an older client's file moves to the platform's store, or goes.
	if (result.passwordFound)
	{
		// With remembering off, a password found in the file is dropped from memory. Either way
		// saveNeeded is set, so a save follows.
		windowState().password = getRememberPassword() ? result.password : std::string();
		if (getRememberPassword())
			ClientBridge::setRememberedPassword(result.password);
		result.saveNeeded = true;
	}
	else if (getRememberPassword())
		windowState().password = ClientBridge::getRememberedPassword();

	if (result.saveNeeded)
		savePreferences();

	// Runs after the load and any save, so the setter receives the value as loaded.
	setDeviceId(getDeviceId());
}

int GameWindow::getPreferencesSaveCount()
{
	return windowState().saveCount;
}

// Counts open holds and records the named UI state's index. Only the release of the last open hold
// acts: if a save was marked pending in the meantime and the index has changed, it saves. With two
// holds, the first release takes the count from 2 to 1 and returns; the second takes it to 0 and
// decides.
GameWindow::UiStateSaveHold::UiStateSaveHold(CrcString const & name) :
	m_name(name),
	m_before(UiStateRegistry::getStateIndex(name))
{
	++windowState().uiStateSaveHolds;
}

GameWindow::UiStateSaveHold::~UiStateSaveHold()
{
	GameWindowState & state = windowState();
	if (--state.uiStateSaveHolds > 0 || !state.uiStateSavePending)
		return;
	// Pending is cleared even when the index is unchanged, so an old request cannot cause a save
	// at a later release.
	state.uiStateSavePending = false;
	if (UiStateRegistry::getStateIndex(m_name) != m_before)
		GameWindow::savePreferences();
}

// ======================================================================

bool GameWindow::getPreferenceBool2() { return getBoolean("autoAttackEnabled"); }
// The third setBoolean argument decides the save. Setters passing false, such as chase camera,
// high quality, minimap and quest arrow, change memory only.
void GameWindow::setAutoAttackEnabled(bool const enabled) { setBoolean("autoAttackEnabled", enabled, true); }
bool GameWindow::getCameraDisableEffects() { return getBoolean("cameraDisableEffects"); }
void GameWindow::setCameraDisableEffects(bool const disabled) { setBoolean("cameraDisableEffects", disabled, true); }
bool GameWindow::getCameraLockedPreference() { return getBoolean("cameraLocked"); }
void GameWindow::setCameraLocked(bool const locked) { setBoolean("cameraLocked", locked, true); }
bool GameWindow::getChaseCameraEnabled() { return getBoolean("chaseCameraEnabled"); }
void GameWindow::setChaseCameraEnabled(bool const enabled) { setBoolean("chaseCameraEnabled", enabled, false); }
bool GameWindow::getDisplayInGuildIcon() { return getBoolean("displayInGuildIcon"); }
void GameWindow::setDisplayInGuildIcon(bool const display) { setBoolean("displayInGuildIcon", display, true); }
bool GameWindow::getDisplayPlayerDescription() { return getBoolean("displayPlayerDescription"); }
void GameWindow::setDisplayPlayerDescription(bool const display) { setBoolean("displayPlayerDescription", display, true); }
bool GameWindow::getFilterChat() { return getBoolean("filterChat"); }
void GameWindow::setFilterChat(bool const filter) { setBoolean("filterChat", filter, true); }
bool GameWindow::getFilterIgnoreLocked() { return getBoolean("filterIgnoreLocked"); }
void GameWindow::setFilterIgnoreLocked(bool const locked) { setBoolean("filterIgnoreLocked", locked, true); }
bool GameWindow::getHighQualityPreference() { return getBoolean("highQuality"); }
void GameWindow::setHighQuality(bool const highQuality) { setBoolean("highQuality", highQuality, false); }
bool GameWindow::getMinimapEnabled() { return getBoolean("minimapEnabled"); }
void GameWindow::setMinimapEnabled(bool const enabled) { setBoolean("minimapEnabled", enabled, false); }
bool GameWindow::getMusicEnabled() { return getBoolean("musicEnabled"); }
bool GameWindow::getNotificationSoundsEnabled() { return getBoolean("notificationSoundsEnabled"); }
void GameWindow::setNotificationSoundsEnabled(bool const enabled) { setBoolean("notificationSoundsEnabled", enabled, true); }
bool GameWindow::getOrientationLocked() { return getBoolean("orientationLocked"); }
void GameWindow::setOrientationLocked(bool const locked) { setBoolean("orientationLocked", locked, true); }
bool GameWindow::getPixelDoubleEnabled() { return getBoolean("pixelDoubleEnabled"); }
void GameWindow::setPixelDoubleEnabled(bool const enabled) { setBoolean("pixelDoubleEnabled", enabled, true); }
bool GameWindow::getQuestGuideArrowEnabled() { return getBoolean("questGuideArrowEnabled"); }
void GameWindow::setQuestGuideArrowEnabled(bool const enabled) { setBoolean("questGuideArrowEnabled", enabled, false); }
bool GameWindow::getRememberPassword() { return getBoolean("rememberPassword"); }
bool GameWindow::getSoundEnabled() { return getBoolean("soundEnabled"); }
bool GameWindow::getPreferenceBool() { return getBoolean("tapToMoveEnabled"); }
bool GameWindow::getTargetLineEnabled() { return getBoolean("targetLineEnabled"); }
void GameWindow::setTargetLineEnabled(bool const enabled) { setBoolean("targetLineEnabled", enabled, true); }
bool GameWindow::getPreferenceBool3() { return getBoolean("virtualJoystickEnabled"); }

void GameWindow::setRememberPassword(bool const remember)
{
	// Written directly, and the platform store is emptied at once when remembering is turned off.
	// The save below passes the in-memory password to the store when it is turned on.
	windowState().booleans[CrcString("rememberPassword")] = remember;
	// Forgotten at once; remembered by the save below.
	if (!remember)
		ClientBridge::setRememberedPassword(std::string());
	savePreferences();
}

void GameWindow::setSoundEnabled(bool const enabled)
{
	// Does not save. Sound gates both tracks, so the primary track plays only with sound and music
	// both on.
	setBoolean("soundEnabled", enabled, false);
	Audio::setVolume(enabled ? 1.0f : 0.0f);
	GameWindowState::enableTrack(windowState().primaryTrack, enabled && getMusicEnabled());
	GameWindowState::enableTrack(windowState().secondaryTrack, enabled);
}

void GameWindow::setMusicEnabled(bool const enabled)
{
	// Music gates only the primary track, and only together with sound. Like setSoundEnabled, this
	// does not save.
	setBoolean("musicEnabled", enabled, false);
	GameWindowState::enableTrack(windowState().primaryTrack, enabled && getSoundEnabled());
}

void GameWindow::setTapToMoveEnabled(bool const enabled)
{
	// Turning tap-to-move off forces the virtual joystick on; neither change is saved here.
	setBoolean("tapToMoveEnabled", enabled, false);
	if (!enabled)
		setBoolean("virtualJoystickEnabled", true, false);
}

void GameWindow::setVirtualJoystickEnabled(bool const enabled)
{
	// Turning the joystick off forces tap-to-move on; neither change is saved here.
	setBoolean("virtualJoystickEnabled", enabled, false);
	if (!enabled)
		setBoolean("tapToMoveEnabled", true, false);
}

float GameWindow::getMinimapOpacity() { return getFloat("minimapOpacity"); }
void GameWindow::setMinimapOpacity(float const opacity) { setFloat("minimapOpacity", opacity); }
float GameWindow::getMinimapZoom() { return getFloat("minimapZoom"); }
void GameWindow::setMinimapZoom(float const zoom) { setFloat("minimapZoom", zoom); }
float GameWindow::getVirtualJoystickScale() { return getFloat("virtualJoystickScale"); }
void GameWindow::setVirtualJoystickScale(float const scale) { setFloat("virtualJoystickScale", scale); }

int32 GameWindow::getFilterGameType() { return getInteger("filterGameType"); }
void GameWindow::setFilterGameType(int32 const gameType) { setInteger("filterGameType", gameType, true); }

int32 GameWindow::getFrameSleepTime()
{
	// The stored value is clamped on every read: 250 reads as 100 and -5 as 0, while the raw value
	// stays stored.
	return std::clamp(getInteger("frameSleepTime"), 0, cms_maximumFrameSleepTime);
}

void GameWindow::setFrameSleepTime(int32 const milliseconds)
{
	// Stored unclamped, but the main loop is given the clamped value, and the raw value is saved.
	windowState().integers[CrcString("frameSleepTime")] = milliseconds;
	ClientEngineMainLoop::setFrameSleepTime(getFrameSleepTime());
	savePreferences();
}

int32 GameWindow::getSessionCount() { return getInteger("sessionCount"); }
// Reads the current count, adds one and saves at once.
void GameWindow::incrementSessionCount() { setInteger("sessionCount", getSessionCount() + 1, true); }
int32 GameWindow::getFeaturedOfferDisplayDay() { return getInteger("mostRecentFeaturedOfferDisplayDay"); }
int32 GameWindow::getFeaturedOfferDisplaySession() { return getInteger("mostRecentFeaturedOfferDisplaySession"); }

void GameWindow::markFeaturedOfferDisplayed()
{
	// The day is set without a save, then the session count with one, so a single write covers
	// both.
	setInteger("mostRecentFeaturedOfferDisplayDay", Timestamp::now().getDayOfMonth(), false);
	setInteger("mostRecentFeaturedOfferDisplaySession", getSessionCount(), true);
}

// The password is held in memory only; savePreferences passes it to the platform store when
// remembering is on.
std::string GameWindow::getPassword() { return windowState().password; }
void GameWindow::setPassword(std::string const & password) { windowState().password = password; }
std::string GameWindow::getLastCluster() { return getText("lastCluster"); }
void GameWindow::setLastCluster(std::string const & cluster) { setText("lastCluster", cluster); }
std::string GameWindow::getLastMapCategory() { return getText("lastMapCategory"); }
void GameWindow::setLastMapCategory(std::string const & category) { setText("lastMapCategory", category); }
std::string GameWindow::getFilterMinimumLevel() { return getText("filterMinimumLevel"); }
void GameWindow::setFilterMinimumLevel(std::string const & level) { setText("filterMinimumLevel", level); }
std::string GameWindow::getFilterMaximumLevel() { return getText("filterMaximumLevel"); }
void GameWindow::setFilterMaximumLevel(std::string const & level) { setText("filterMaximumLevel", level); }
std::string GameWindow::getFilterGameName() { return getText("filterGameName"); }
void GameWindow::setFilterGameName(std::string const & name) { setText("filterGameName", name); }
std::string GameWindow::getFilterCampaign() { return getText("filterCampaign"); }
void GameWindow::setFilterCampaign(std::string const & campaign) { setText("filterCampaign", campaign); }

// ======================================================================

std::string GameWindow::getQuickChatText(int32 const index)
{
	return getListEntry(windowState().quickChatTexts, index);
}

void GameWindow::setQuickChatText(int32 const index, std::string const & text)
{
	// Saves only when the index was in range and the entry was written.
	if (setListEntry(windowState().quickChatTexts, index, text))
		savePreferences();
}

std::string GameWindow::getQuickAccountName(int32 const index)
{
	return getListEntry(windowState().quickAccountNames, index);
}

void GameWindow::setQuickAccountName(int32 const index, std::string const & name)
{
	// Saves only when the index was in range and the entry was written.
	if (setListEntry(windowState().quickAccountNames, index, name))
		savePreferences();
}

int32 GameWindow::getClusterCharacterCount(std::string const & accountName, std::string const & cluster)
{
	GameWindowState::ClusterCounts const & counts = windowState().clusterCharacterCounts;
	auto const account = counts.find(accountName);
	// A missing account or cluster reads as 0.
	if (account == counts.end())
		return 0;
	auto const found = account->second.find(cluster);
	return found != account->second.end() ? found->second : 0;
}

void GameWindow::setClusterCharacterCount(std::string const & accountName, std::string const & cluster, int32 const count)
{
	// Missing account and cluster entries are created on write, then the whole file is saved.
	windowState().clusterCharacterCounts[accountName][cluster] = count;
	savePreferences();
}

void GameWindow::clearClusterCharacterCounts(std::string const & accountName)
{
	// Clears in memory without saving; the account's own entry stays in place.
	auto const account = windowState().clusterCharacterCounts.find(accountName);
	if (account != windowState().clusterCharacterCounts.end())
		account->second.clear();
}

int32 GameWindow::getDealOfTheDaySeenDay(UniqueId const & dealId)
{
	auto const found = windowState().dealDays.find(dealId);
	// -1 is returned for a deal never recorded.
	return found != windowState().dealDays.end() ? found->second : -1;
}

void GameWindow::setDealOfTheDaySeenDay(UniqueId const & dealId, int32 const day)
{
	// Invalid ids are ignored and nothing is saved.
	if (!dealId.isValid())
		return;
	windowState().dealDays[dealId] = day;
	savePreferences();
}

// ======================================================================

std::shared_ptr<Mapping> GameWindow::getAccountMapping(UniqueId const & accountId)
{
	// Returns a copy of the stored pointer. A mapping created here for a new id is saved only when
	// some setter saves.
	return findOrMakeMapping(windowState().accountMappings, accountId);
}

std::shared_ptr<Mapping> GameWindow::getCharacterMapping(UniqueId const & characterId)
{
	return findOrMakeMapping(windowState().characterMappings, characterId);
}

bool GameWindow::hasViewedIntroMovie(UniqueId const & accountId) { return getMappingBoolean(accountId, "hasViewedIntroMovie"); }
void GameWindow::setViewedIntroMovie(UniqueId const & accountId) { setMappingBoolean(accountId, "hasViewedIntroMovie", true); }
bool GameWindow::hasSentAdProviderUserIds(UniqueId const & accountId) { return getMappingBoolean(accountId, "hasSentAdProviderUserIds"); }
void GameWindow::setSentAdProviderUserIds(UniqueId const & accountId) { setMappingBoolean(accountId, "hasSentAdProviderUserIds", true); }

int32 GameWindow::getRegistrationDisplayDay(UniqueId const & accountId)
{
	// Stays -1 unless the mapping holds the integer.
	int32 day = -1;
	getAccountMapping(accountId)->getInteger("registrationDisplayDay", day);
	return day;
}

void GameWindow::setRegistrationDisplayDay(UniqueId const & accountId, int32 const day)
{
	getAccountMapping(accountId)->setInteger("registrationDisplayDay", day);
	savePreferences();
}

bool GameWindow::isNotificationDisabled(UniqueId const & accountId, std::string const & notificationName)
{
	return getMappingBoolean(accountId, cms_notificationDisabledPrefix + notificationName);
}

bool GameWindow::toggleNotificationDisabled(UniqueId const & accountId, std::string const & notificationName)
{
	// Flips the flag, saves and returns the new state; the first call on an unset name returns
	// true.
	bool const disabled = !isNotificationDisabled(accountId, notificationName);
	setMappingBoolean(accountId, cms_notificationDisabledPrefix + notificationName, disabled);
	return disabled;
}

void GameWindow::collectDisabledNotifications(UniqueId const & accountId, std::set<CrcString> & names)
{
	std::string const prefix = cms_notificationDisabledPrefix;
	// Only keys that carry the prefix and hold true are taken: "notificationDisabled_chat" set to
	// true adds "chat". Names are added to the caller's set, which is not cleared first.
	for (auto const & entry : getAccountMapping(accountId)->getBooleans())
		if (entry.second && entry.first.starts_with(prefix))
			names.insert(CrcString(entry.first.substr(prefix.size())));
}

bool GameWindow::isAlertNotYetActivated(UniqueId const & accountId, std::string const & alertName)
{
	// True until setAlertActivated stores the flag, which also saves.
	return !getMappingBoolean(accountId, cms_alertActivatedPrefix + alertName);
}

void GameWindow::setAlertActivated(UniqueId const & accountId, std::string const & alertName)
{
	setMappingBoolean(accountId, cms_alertActivatedPrefix + alertName, true);
}

bool GameWindow::isGoalAcknowledged(UniqueId const & characterId, GoalId const & goal)
{
	bool acknowledged = false;
	getCharacterMapping(characterId)->getBoolean(makeGoalKey(goal), acknowledged);
	return acknowledged;
}

void GameWindow::acknowledgeGoal(UniqueId const & characterId, GoalId const & goal)
{
	// A goal already acknowledged returns early and skips the save.
	if (isGoalAcknowledged(characterId, goal))
		return;
	getCharacterMapping(characterId)->setBoolean(makeGoalKey(goal), true);
	savePreferences();
}

// ======================================================================

void GameWindow::setNews(std::string const & news)
{
	windowState().news = news;
	// The CRC stands for the text. hasUnreadNews compares it with savedNewsCrc, which markNewsRead
	// copies and saves.
	windowState().newsCrc = Crc::calculate(news.c_str());
}

std::string const & GameWindow::getNews()
{
	return windowState().news;
}

bool GameWindow::hasUnreadNews()
{
	// A zero CRC never counts as unread.
	return windowState().newsCrc != 0 && windowState().newsCrc != windowState().savedNewsCrc;
}

void GameWindow::markNewsRead()
{
	windowState().savedNewsCrc = windowState().newsCrc;
	savePreferences();
}

void GameWindow::setBlurb(std::string const & blurb)
{
	// Kept in memory only; nothing here saves it.
	windowState().blurb = blurb;
}

std::string const & GameWindow::getBlurb()
{
	return windowState().blurb;
}
