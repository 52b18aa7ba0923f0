/*
 * Builds the client's presentation record from one data file in a single pass of the constructor.
 * It walks chunks "CAPT", "UI  ", "DATA", "VJOY", "MMAP", "DFLA" and "COBT" in that fixed order,
 * and each read must match the file's layout exactly. Resources are handed to the AssetLoader with
 * the shared Assets block as owner, so their getters return pointers that stay empty until the
 * loader has filled them. The joystick getters read two preferences on every call and place each
 * value between its minimum and maximum.
 */
#include "shared/core/GameSettings.h"

#include "shared/game/SessionCollaborators.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/GameWindow.h"

#include "shared/core/ClientEngineConfig.h"
#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/Math.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterTable.h"

namespace GameSettingsNamespace
{
	// Wraps readString so that a name can be used directly as an expression, such as a map key.
	CrcString readName(DataFileReadInterface & reader)
	{
		CrcString name;
		reader.readString(name);
		return name;
	}

	// The pointer list follows the file's order of the eight floats, which differs from the
	// pairing of the fields; each value is multiplied by the UI scale, so 100 at scale 1.5 becomes
	// 150.
	void readLayout(DataFileReadInterface & reader, GameSettings::JoystickLayout & layout, float const scale)
	{
		for (float * const value : {&layout.outerRadiusMin, &layout.centerMinX, &layout.centerMinY, &layout.deadZoneRadiusMin, &layout.outerRadiusMax, &layout.centerMaxX, &layout.centerMaxY, &layout.deadZoneRadiusMax})
			*value = reader.readFloat() * scale;
	}

	// Linear blend with no clamp: t of 0 gives the minimum and 1 the maximum, and between 40 and
	// 80 a t of 0.5 gives 60; a t outside 0..1 goes past either end.
	float between(float const minimum, float const maximum, float const t)
	{
		return minimum + (maximum - minimum) * t;
	}
}

using namespace GameSettingsNamespace;

char const * const GameSettings::cms_fileName = "system/game.xml";

// A screen 1440 high over a reference of 720 gives 2.0; a reference of 0 or below gives 1 instead
// of dividing by it.
float GameSettings::getUiScale()
{
	int32 const referenceHeight = ClientEngineConfig::getUiReferenceHeight();
	return referenceHeight > 0 ? static_cast<float>(Os::getScreenHeight()) / static_cast<float>(referenceHeight) : 1.0f;
}

GameSettings::GameSettings(DataFileReadInterface & reader, AssetLoader & loader) :
	// Its own allocation: the loader's weak references keep no memory of a gone record.
	m_assets(new Assets),
	m_loadingTips(false),
	m_loadingTipTexts(),
	m_uiName(),
	m_sceneNames(),
	m_introSpinSpeed(0.0f),
	m_introTurnSpeed(0.0f),
	m_selectionHelpTime(0.0f),
	m_furtherNames(),
	m_statusPages(),
	m_targetBoxPadding(0.0f),
	m_dataFloats(),
	m_nameplateValueA(0.0f),
	m_nameplateValueB(0.0f),
	m_dataIntegers(),
	m_pageRelativeIndex(false),
	m_joystick(),
	m_alternateJoystick(),
	m_joystickBaseImage(),
	m_joystickKnobImage(),
	m_minimapValues(),
	m_damageFlash()
{
	// The scale is taken once, so values stored below keep the screen height of construction time.
	float const scale = getUiScale();
	// Every fetch below gets this same owner, tying each request to this record's Assets block.
	AssetLoader::Owner const owner = m_assets;
	Assets & assets = *m_assets;

	// The two forms are entered here and exited in reverse order at the end; version "0000" is the
	// only one read.
	reader.enterForm(makeTag("GAME"));
	reader.enterForm(makeTag("0000"));

	reader.enterChunk(makeTag("CAPT"));
	// Any non-zero byte means the tips are shown.
	m_loadingTips = reader.readInt8() != 0;
	// The tips have no count; every string up to the end of the chunk is a tip.
	while (!reader.isAtEndOfChunk())
	{
		std::string tip;
		reader.readString(tip);
		m_loadingTipTexts.push_back(tip);
	}
	reader.exitChunk();

	reader.enterChunk(makeTag("UI  "));
	reader.readString(m_uiName);
	// The loader is given the reader, so it takes the page's reference from the stream itself, and
	// the two fetches must stay at this point in the sequence.
	loader.fetch(assets.firstUiPage, reader, owner);
	loader.fetch(assets.secondUiPage, reader, owner);
	// Exactly USN_count names are read, as many as the array holds.
	for (CrcString & name : m_sceneNames)
		reader.readString(name);
	// The file stores degrees, so 90 becomes about 1.5708 radians.
	m_introSpinSpeed = Math::degreesToRadians(reader.readFloat());
	m_introTurnSpeed = Math::degreesToRadians(reader.readFloat());
	m_selectionHelpTime = reader.readFloat();
	for (CrcString & name : m_furtherNames)
		reader.readString(name);
	// Whatever is left of the chunk is status-page entries, each led by its key name.
	while (!reader.isAtEndOfChunk())
	{
		// A repeated key overwrites only what its group reads.
		StatusPage & page = m_statusPages[readName(reader)];
		reader.readString(page.mainPage);
		reader.readString(page.overlayPage);
		reader.readString(page.accountFirstEvent);
		page.objectMode = reader.readInt32();
		// With mode 0 the two fields are not in the file, so they keep their defaults, or a
		// repeated key's earlier values.
		if (page.objectMode != 0)
		{
			page.avatarShown = reader.readInt8() != 0;
			reader.readString(page.sceneTemplate);
		}
	}
	reader.exitChunk();

	reader.enterChunk(makeTag("DATA"));
	// A screen distance, so it is scaled like the joystick values.
	m_targetBoxPadding = reader.readFloat() * scale;
	loader.fetch(assets.chatSound, reader, owner);
	loader.fetch(assets.systemMessageSound, reader, owner);
	loader.fetch(assets.targetLineShader, reader, owner);
	// These three floats are stored as read, without scaling.
	for (float & value : m_dataFloats)
		value = reader.readFloat();
	// Scaled and then rounded to a whole number, so 7 at scale 1.2 gives 8.4 and then 8.
	m_nameplateValueA = Math::round(reader.readFloat() * scale);
	m_nameplateValueB = Math::round(reader.readFloat() * scale);
	// DI_count integers are read, including positions the enum does not name.
	for (int32 & value : m_dataIntegers)
		value = reader.readInt32();
	m_pageRelativeIndex = reader.readInt8() != 0;
	reader.exitChunk();

	reader.enterChunk(makeTag("VJOY"));
	// The normal layout comes first and then the alternate one, eight floats each.
	readLayout(reader, m_joystick, scale);
	readLayout(reader, m_alternateJoystick, scale);
	// Only the atlas is fetched; the two image names after it are kept as strings to be looked up
	// in that atlas.
	loader.fetch(assets.joystickAtlas, reader, owner);
	reader.readString(m_joystickBaseImage);
	reader.readString(m_joystickKnobImage);
	reader.exitChunk();

	reader.enterChunk(makeTag("MMAP"));
	for (float & value : m_minimapValues)
		value = reader.readFloat();
	reader.exitChunk();

	reader.enterChunk(makeTag("DFLA"));
	// Each colour is read as float ARGB and stored packed.
	m_damageFlash.firstColor = DataFileUtilities::readFloatArgb(reader).getPackedArgb();
	m_damageFlash.secondColor = DataFileUtilities::readFloatArgb(reader).getPackedArgb();
	m_damageFlash.firstValue = reader.readFloat();
	m_damageFlash.secondValue = reader.readFloat();
	m_damageFlash.minimumInterval = reader.readFloat();
	reader.readString(m_damageFlash.name);
	reader.exitChunk();

	reader.enterChunk(makeTag("COBT"));
	// Here the loader is given the name instead of the reader. The map slot is created before the
	// fetch, so each key is present at once with an empty pointer, and a repeated name reuses its
	// slot and is fetched again.
	while (!reader.isAtEndOfChunk())
	{
		CrcString const name = readName(reader);
		loader.fetch(assets.objectTemplates[name], name, owner);
	}
	reader.exitChunk();

	reader.exitForm();
	reader.exitForm();
}

// Drops this record's reference to the Assets block.
GameSettings::~GameSettings() = default;

bool GameSettings::hasLoadingTips() const { return m_loadingTips; }
std::vector<std::string> const & GameSettings::getLoadingTips() const { return m_loadingTipTexts; }

CrcString const & GameSettings::getUiName() const { return m_uiName; }
// Returns the first page of chunk "UI  "; it is empty until the loader has filled it.
std::shared_ptr<UiPage> const & GameSettings::getWaitingPage() const { return m_assets->firstUiPage; }
std::shared_ptr<UiPage> const & GameSettings::getSecondUiPage() const { return m_assets->secondUiPage; }
// at() throws std::out_of_range for a value outside the array; every enumerator lies inside it.
CrcString const & GameSettings::getSceneName(UiSceneName const which) const { return m_sceneNames.at(static_cast<size_t>(which)); }
float GameSettings::getIntroSpinSpeed() const { return m_introSpinSpeed; }
float GameSettings::getIntroTurnSpeed() const { return m_introTurnSpeed; }
float GameSettings::getSelectionHelpTime() const { return m_selectionHelpTime; }
CrcString const & GameSettings::getUiFurtherName(UiFurtherName const which) const { return m_furtherNames.at(static_cast<size_t>(which)); }
// Unchecked indexing is enough here because the index is a constant inside the array.
CrcString const & GameSettings::getFrontEndMusicName() const { return m_furtherNames[UFN_frontEndMusic]; }
GameSettings::StatusPages const & GameSettings::getStatusPages() const { return m_statusPages; }

float GameSettings::getTargetBoxPadding() const { return m_targetBoxPadding; }
std::shared_ptr<SoundTemplate const> const & GameSettings::getChatSound() const { return m_assets->chatSound; }
std::shared_ptr<SoundTemplate const> const & GameSettings::getSystemMessageSound() const { return m_assets->systemMessageSound; }
std::shared_ptr<ShaderTemplate const> const & GameSettings::getTargetLineShader() const { return m_assets->targetLineShader; }
float GameSettings::getDataFloat(DataFloat const which) const { return m_dataFloats.at(static_cast<size_t>(which)); }
float GameSettings::getNameplateValueA() const { return m_nameplateValueA; }
float GameSettings::getNameplateValueB() const { return m_nameplateValueB; }
// The index is a plain int, so at() is what throws for anything outside 0 to DI_count - 1.
int32 GameSettings::getDataInteger(int const which) const { return m_dataIntegers.at(static_cast<size_t>(which)); }
int32 GameSettings::getClustersPerPage() const { return m_dataIntegers[DI_clustersPerPage]; }
int32 GameSettings::getCharactersPerPage() const { return m_dataIntegers[DI_charactersPerPage]; }
bool GameSettings::isPageRelativeIndex() const { return m_pageRelativeIndex; }

// The shared pointers are copied as they are at the time of the call, so a sound the loader fills
// later does not show in a GameData taken earlier.
GameData GameSettings::getGameData() const
{
	GameData gameData;
	gameData.chatSound = m_assets->chatSound;
	gameData.systemMessageSound = m_assets->systemMessageSound;
	gameData.targetBoxPadding = m_targetBoxPadding;
	gameData.nameplateValueA = m_nameplateValueA;
	gameData.nameplateValueB = m_nameplateValueB;
	return gameData;
}

GameSettings::JoystickLayout const & GameSettings::getJoystickLayout(bool const alternate) const
{
	return alternate ? m_alternateJoystick : m_joystick;
}

GameSettings::JoystickLayout const & GameSettings::getCurrentJoystickLayout() const
{
	bool alternate = false;
	// The flag stays false unless a handler of the preference event writes true into it.
	UiParameterInterface::Events::handlePreferenceGet().fire(UiParameterTable::getLocalEventContext(), std::string("useAlternateVirtualJoystickPlacement"), alternate);
	return getJoystickLayout(alternate);
}

// With centerMinX 100, centerMaxX 200 and a joystick scale of 0.25, x comes out as 125.
Vector2d GameSettings::getJoystickCenter() const
{
	JoystickLayout const & layout = getCurrentJoystickLayout();
	float const t = GameWindow::getVirtualJoystickScale();
	return Vector2d(between(layout.centerMinX, layout.centerMaxX, t), between(layout.centerMinY, layout.centerMaxY, t));
}

float GameSettings::getJoystickOuterRadius() const
{
	JoystickLayout const & layout = getCurrentJoystickLayout();
	return between(layout.outerRadiusMin, layout.outerRadiusMax, GameWindow::getVirtualJoystickScale());
}

float GameSettings::getJoystickDeadZoneRadius() const
{
	JoystickLayout const & layout = getCurrentJoystickLayout();
	return between(layout.deadZoneRadiusMin, layout.deadZoneRadiusMax, GameWindow::getVirtualJoystickScale());
}

// Unlike the other resource getters, this one returns a copy of the pointer rather than a
// reference.
std::shared_ptr<ImageAtlas const> GameSettings::getJoystickAtlas() const { return m_assets->joystickAtlas; }
CrcString const & GameSettings::getJoystickBaseImage() const { return m_joystickBaseImage; }
CrcString const & GameSettings::getJoystickKnobImage() const { return m_joystickKnobImage; }

std::array<float, 4> const & GameSettings::getMinimapValues() const { return m_minimapValues; }

GameSettings::DamageFlash const & GameSettings::getDamageFlash() const { return m_damageFlash; }

// Every name of chunk "COBT" is a key; its template stays empty until the loader has fetched it.
GameSettings::ObjectTemplates const & GameSettings::getObjectTemplates() const { return m_assets->objectTemplates; }
