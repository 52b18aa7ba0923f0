#ifndef INCLUDED_GameSettings_H
#define INCLUDED_GameSettings_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector2d.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AssetLoader;
class DataFileReadInterface;
class ImageAtlas;
class ObjectTemplate;
class ShaderTemplate;
class SoundTemplate;
class UiPage;
struct GameData;

// The client's presentation record, "system/game.xml" (form "GAME", version "0000", read
// without a version check): the pages, sounds, shader, image atlas and object templates the
// windows use, the scene names, a block of layout numbers, the two virtual-joystick layouts,
// the minimap values and the damage flash. Screen distances are multiplied when read by the
// UI scale, the screen height over the engine's UI reference height. Every resource is
// handed to the asset loader; its field stays empty until the loader ran that request, and
// a loader that outlives the record fills nothing.
//
// The file leaves most positions unnamed. The positions the windows read are fixed by the
// enums below, once; the starter kit's generator writes the values under the same names.
class GameSettings
{
public:
	static char const * const cms_fileName;

	// The five names after the two pages of chunk "UI  ".
	enum UiSceneName
	{
		USN_characterSelectionScene = 0,
		USN_characterCreationScene = 1,
		USN_characterCustomizationScene = 2,
		// The lobby's join window reads the third name too: one scene serves both.
		USN_joinScene = USN_characterCustomizationScene,
		USN_characterRenameScene = 3,
		// The lobby's main and host windows, and the premium character's preview.
		USN_lobbyScene = 4,
		USN_count = 5
	};

	// The five names after the three floats of chunk "UI  ".
	enum UiFurtherName
	{
		UFN_frontEndMusic = 0,
		UFN_unnamed1 = 1,
		UFN_unnamed2 = 2,
		UFN_unnamed3 = 3,
		UFN_unnamed4 = 4,
		UFN_count = 5
	};

	// The 25 whole numbers of chunk "DATA".
	enum DataInteger
	{
		DI_clustersPerPage = 0,
		DI_charactersPerPage = 1,
		// The heads-up display's skill bank and standings list.
		DI_skillBankRowCount = 2,
		DI_skillBankRowLength = 3,
		DI_standingsPageSize = 4,
		// The page sizes of the helpers and windows of the status screen, the lobby and the map.
		DI_inventoryPageSize = 5,
		DI_friendPageSize = 6,
		DI_stashPageSize = 7,
		DI_tradePageSize = 8,
		DI_notificationPageSize = 9,
		DI_craftingComponentPageSize = 10,
		DI_craftingRecipePageSize = 11,
		DI_auctionSearchPageSize = 12,
		DI_auctionPendingPageSize = 13,
		DI_auctionCompletePageSize = 14,
		DI_purchaseHistoryPageSize = 15,
		DI_abilityEffectPageSize = 16,
		DI_regionPageSize = 17,
		DI_tradeConfirmationOwnPageSize = 18,
		DI_tradeConfirmationPartnerPageSize = 19,
		DI_guildRosterPageSize = 20,
		DI_joinListPageSize = 21,
		DI_dungeonsPerPage = 22,
		DI_count = 25
	};

	// The three floats after the shader of chunk "DATA": the target line.
	enum DataFloat
	{
		DF_targetLineWidth = 0,
		DF_targetLineCapLength = 1,
		DF_targetLineHeight = 2,
		DF_count = 3
	};

	// An entry of the status-page table: the map's key is the page's name.
	struct StatusPage
	{
		CrcString mainPage;
		CrcString overlayPage;
		CrcString accountFirstEvent;
		// 0, 1 or 2; the two fields after it are read only when it is not 0.
		int32 objectMode = 0;
		bool avatarShown = false;
		CrcString sceneTemplate;
	};

	// Eight scaled floats, in the file's order.
	struct JoystickLayout
	{
		float outerRadiusMin = 0.0f;
		float centerMinX = 0.0f;
		float centerMinY = 0.0f;
		float deadZoneRadiusMin = 0.0f;
		float outerRadiusMax = 0.0f;
		float centerMaxX = 0.0f;
		float centerMaxY = 0.0f;
		float deadZoneRadiusMax = 0.0f;
	};

	// The damage flash of the UI scenes, in the order the camera flash takes it.
	struct DamageFlash
	{
		PackedArgb firstColor;
		PackedArgb secondColor;
		float firstValue = 0.0f;
		float secondValue = 0.0f;
		// Seconds between two flashes at least.
		float minimumInterval = 0.0f;
		CrcString name;
	};

	typedef std::map<CrcString, StatusPage> StatusPages;
	typedef std::map<CrcString, std::shared_ptr<ObjectTemplate const>> ObjectTemplates;

	// The screen height over the engine's UI reference height (1 without one).
	static float getUiScale();

	// Reads the whole record now; the loader fetches the resources later.
	GameSettings(DataFileReadInterface & reader, AssetLoader & loader);
	~GameSettings();
	GameSettings(GameSettings const &) = delete;
	GameSettings & operator=(GameSettings const &) = delete;

	// Chunk "CAPT".
	bool hasLoadingTips() const;
	std::vector<std::string> const & getLoadingTips() const;

	// Chunk "UI  ".
	CrcString const & getUiName() const;
	std::shared_ptr<UiPage> const & getWaitingPage() const;
	std::shared_ptr<UiPage> const & getSecondUiPage() const;
	CrcString const & getSceneName(UiSceneName which) const;
	// Radians per second (degrees in the file).
	float getIntroSpinSpeed() const;
	float getIntroTurnSpeed() const;
	float getSelectionHelpTime() const;
	CrcString const & getUiFurtherName(UiFurtherName which) const;
	CrcString const & getFrontEndMusicName() const;
	StatusPages const & getStatusPages() const;

	// Chunk "DATA".
	float getTargetBoxPadding() const;
	std::shared_ptr<SoundTemplate const> const & getChatSound() const;
	std::shared_ptr<SoundTemplate const> const & getSystemMessageSound() const;
	std::shared_ptr<ShaderTemplate const> const & getTargetLineShader() const;
	float getDataFloat(DataFloat which) const;
	float getNameplateValueA() const;
	float getNameplateValueB() const;
	int32 getDataInteger(int which) const;
	int32 getClustersPerPage() const;
	int32 getCharactersPerPage() const;
	bool isPageRelativeIndex() const;
	// The part of the record the session model reads when it is initialised.
	GameData getGameData() const;

	// Chunk "VJOY". The layout is the alternate one while the preference
	// "useAlternateVirtualJoystickPlacement" is on, and each value lies between its "Min"
	// and "Max" by the joystick-scale preference; asked afresh on each call.
	JoystickLayout const & getJoystickLayout(bool alternate) const;
	Vector2d getJoystickCenter() const;
	float getJoystickOuterRadius() const;
	float getJoystickDeadZoneRadius() const;
	std::shared_ptr<ImageAtlas const> getJoystickAtlas() const;
	CrcString const & getJoystickBaseImage() const;
	CrcString const & getJoystickKnobImage() const;

	// Chunk "MMAP": minimum and maximum camera height, marker width and length.
	std::array<float, 4> const & getMinimapValues() const;

	// Chunk "DFLA".
	DamageFlash const & getDamageFlash() const;

	// Chunk "COBT": each name once.
	ObjectTemplates const & getObjectTemplates() const;

private:
	// What the loader fills, held apart so its requests can tell when the record is gone.
	struct Assets
	{
		std::shared_ptr<UiPage> firstUiPage;
		std::shared_ptr<UiPage> secondUiPage;
		std::shared_ptr<SoundTemplate const> chatSound;
		std::shared_ptr<SoundTemplate const> systemMessageSound;
		std::shared_ptr<ShaderTemplate const> targetLineShader;
		std::shared_ptr<ImageAtlas const> joystickAtlas;
		ObjectTemplates objectTemplates;
	};

	JoystickLayout const & getCurrentJoystickLayout() const;

	std::shared_ptr<Assets> const m_assets;

	bool m_loadingTips;
	std::vector<std::string> m_loadingTipTexts;

	CrcString m_uiName;
	std::array<CrcString, USN_count> m_sceneNames;
	float m_introSpinSpeed;
	float m_introTurnSpeed;
	float m_selectionHelpTime;
	std::array<CrcString, UFN_count> m_furtherNames;
	StatusPages m_statusPages;

	float m_targetBoxPadding;
	std::array<float, DF_count> m_dataFloats;
	float m_nameplateValueA;
	float m_nameplateValueB;
	std::array<int32, DI_count> m_dataIntegers;
	bool m_pageRelativeIndex;

	JoystickLayout m_joystick;
	JoystickLayout m_alternateJoystick;
	CrcString m_joystickBaseImage;
	CrcString m_joystickKnobImage;

	std::array<float, 4> m_minimapValues;

	DamageFlash m_damageFlash;
};

#endif
