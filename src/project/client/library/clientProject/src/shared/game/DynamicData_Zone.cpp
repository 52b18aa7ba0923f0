/*
 * Sets the client up for each zone the server sends and answers queries about it: the dungeon,
 * zone flags, team scores, minimap, tips, and whether a dungeon or game may be joined. onZoneSetup
 * removes the player and every object and ends any trade. It then either clears the dungeon or
 * builds it with setupDungeon, which loads the pieces, environment, attached objects and a private
 * copy of the collision. The minimap is built from that collision only when the zone instance
 * changes, and revealMinimap moves segments from the hidden list to the revealed one. Zone flags
 * stay sorted, and each change is passed to every object and piece.
 */
#include "shared/game/DynamicData.h"

#include "shared/ability/ClientAbilityEffectInterface.h"

#include "shared/game/DynamicDataNamespace.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameInstanceInfo.h"
#include "shared/game/DungeonAccess.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/table/CaptionedIconTable.h"
#include "shared/ui/table/CaptionedIconTableList.h"
#include "shared/window/GameWindow.h"

#include "shared/collision/CollisionEvents.h"
#include "shared/collision/CollisionTemplate.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonTemplate.h"
#include "shared/dungeon/DungeonTemplateList.h"

#include "shared/audio/SoundTemplateList.h"
#include "shared/core/CameraTable.h"
#include "shared/core/Os.h"
#include "shared/core/StringUtilities.h"
#include "shared/graphics/Fog.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/math/Sphere.h"
#include "shared/message/ZoneMessages.h"
#include "shared/object/Object.h"
#include "shared/random/Random.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/TeamTable.h"
#include "shared/property/PropertyTemplate.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/world/World.h"
#include "shared/world/WorldObjectNotification.h"

#include <algorithm>
#include <vector>

namespace DynamicDataZoneNamespace
{
	// Tag of the spawner's property template.
	Tag const cs_spawnerTag = makeTag("SPAW");
	// The world's list of the dungeon's pieces.
	int const cs_pieceList = 1;

	void collectWithChildren(std::shared_ptr<Object> const & object, std::vector<std::shared_ptr<Object>> & objects)
	{
		objects.push_back(object);
		// Depth first, so each object comes before its children.
		for (int i = 0; i < object->getNumberOfChildObjects(); ++i)
			if (std::shared_ptr<Object> const & child = object->getChildObject(i))
				collectWithChildren(child, objects);
	}

	// Children that only spawn things on the server: no appearance and a single property,
	// the spawner.
	void removeSpawnerOnlyChildren(Object & object)
	{
		// The index moves on only past a child that stays.
		for (int index = 0; index < object.getNumberOfChildObjects();)
		{
			std::shared_ptr<Object> const child = object.getChildObject(index);
			std::shared_ptr<ObjectTemplate const> const & childTemplate = child ? child->getObjectTemplate() : nullptr;
			// A child with no appearance whose single base property is the spawner counts as
			// spawner-only. A null child, or one without a template, stays.
			bool const spawnerOnly = childTemplate && childTemplate->getAppearanceTemplateName().isEmpty()
				&& childTemplate->getNumberOfBasePropertyTemplates() == 1 && childTemplate->getBasePropertyTemplate(0)->getTag() == cs_spawnerTag;
			if (spawnerOnly)
				object.removeChildObject(child);
			else
				++index;
		}
	}

	// One template per name, shared with everybody who plays it, with its flags as its file gives them.
	std::shared_ptr<SoundTemplate const> fetchSound(CrcString const & name)
	{
		// An empty name gives null without a fetch.
		return name.isEmpty() ? std::shared_ptr<SoundTemplate const>() : SoundTemplateList::fetch(name);
	}

	// The longest leading-team text.
	size_t const cs_leadingTeamTextLength = 127;

	// The template from the configuration with each "%TEAM%" replaced by the team's colour
	// (white for a team the table lacks), its name and the return to the text's colour. The
	// template is only text: a "%" in it shows as it stands, and braces in the team's name
	// cannot open markup.
	std::string makeLeadingTeamText(CrcString const & teamName)
	{
		std::string name = teamName.getStdString();
		// Braces are taken out of the name before it meets the markup, so "Red{x}" becomes "Redx".
		StringUtilities::removeCharacters(name, "{}");
		std::string text = ClientGameConfig::getTeamFormat();
		// Example: the format "Leading: %TEAM%" with team "Red" gives "Leading: ", then the team's
		// colour code, "Red" and "{#}".
		StringUtilities::replaceAll(text, "%TEAM%", TeamTable::find(teamName).colorCode + name + "{#}");
		if (text.size() > cs_leadingTeamTextLength)
			text.resize(cs_leadingTeamTextLength);
		return text;
	}
}

using namespace DynamicDataZoneNamespace;

// Radius in world units around the player within which hidden minimap segments are revealed.
float const DynamicData::cms_minimapRevealRadius = 18.0f;

// ======================================================================

void DynamicData::onZoneSetup(CrcString const & dungeonName, uint32 const playerId, UniqueId const & instanceId, bool const isHost, uint32 const spawnLocationId, std::vector<uint32> const & zoneFlags, CrcString const & missionName, bool const zoneCompleted)
{
	REPORT_INFORMATION(("onZoneSetup: %s (%d)", dungeonName.getString(), static_cast<int>(playerId)));
	// hasZoneSetup stays true from the first setup on.
	m_zoneSetupHeld = true;
	m_isHost = isHost;
	// Sorted, so that the flag queries may search them.
	setZoneFlags(zoneFlags);
	m_zoneCompleted = zoneCompleted;
	m_missionName = missionName;

	if (m_player)
	{
		// The player is unsubscribed, taken out of the world and dropped.
		subscribePlayer(*m_player, false);
		if (m_player->isInWorld())
			m_player->removeFromWorld();
		m_player.reset();
	}

	// Each object leaving tells the id map; what it leaves subscribed is taken off first.
	unsubscribeAllObjects();
	m_world->removeAllObjects();
	// If any ids are left in the map at this point, the program stops.
	FATAL(!m_objectsById.empty(), ("DynamicData::onZoneSetup: id map not empty after world clear"));
	// The trade's partner left with the zone, and the world's clear tells no trade of it: the
	// trade ends here as the server's cancel ends it, and nothing is sent for a partner gone.
	if (m_trade.partnerId != 0)
		onTradeCancel(m_trade.partnerId);

	m_playerId = playerId;
	// Collision from the previous zone is dropped. setupDungeon makes new collision only for a
	// dungeon whose template has a collision template.
	m_collision.reset();
	m_teamRoster.clear();
	// Player names go back to their defaults, and setupDungeon configures them again for a dungeon
	// that has a template.
	ZoneServices::get().configurePlayerNames(PackedArgb(), std::shared_ptr<LocalEventContext>(), 0.0f, 0.0f);

	releaseAttachedObjects();

	// An empty dungeon name means no dungeon, and clearDungeon keeps the template aside for a
	// later setup.
	if (dungeonName.isEmpty())
		clearDungeon();
	else
		setupDungeon(dungeonName, spawnLocationId);

	// Re-entering the same instance keeps the revealed minimap. A new instance rebuilds it,
	// already revealed in a towne, and leaves it empty when there is no collision.
	if (instanceId != m_zoneInstanceId)
	{
		m_zoneInstanceId = instanceId;
		m_hiddenMinimapSegments.clear();
		m_revealedMinimapSegments.clear();
		if (m_collision)
			buildMinimap(*m_collision, m_dungeon && m_dungeon->isTowne());
	}

	// Only newbie dungeons get a tutorial manager.
	if (SharedGameConfig::isNewbieDungeon(dungeonName.getCrc()))
		m_tutorialManager = ZoneServices::get().createTutorialManager(m_sessionContext);
	else
		m_tutorialManager.reset();

	// A new tip is picked at each zone setup.
	chooseTip();
	m_questManager.createGuideArrow();
}

void DynamicData::clearDungeon()
{
	// A second clear must not drop the template kept for the next set-up.
	if (m_dungeonTemplate)
		m_previousDungeonTemplate = m_dungeonTemplate;
	m_dungeonTemplate.reset();
	setDungeon(nullptr);
}

void DynamicData::setupDungeon(CrcString const & dungeonName, uint32 const spawnLocationId)
{
	// The kept template is reused when the same dungeon is set up again and fetched by name
	// otherwise. Either way, nothing is kept afterwards.
	if (m_previousDungeonTemplate && m_previousDungeonTemplate->getName() == dungeonName)
		m_dungeonTemplate = m_previousDungeonTemplate;
	else
		m_dungeonTemplate = DungeonTemplateList::fetch(dungeonName);
	m_previousDungeonTemplate.reset();
	DungeonTable::Dungeon const & dungeon = DungeonTable::getDungeonByName(dungeonName);
	setDungeon(&dungeon);

	// The camera yaw comes from the spawn location, or is 0 without a template.
	m_cameraYawSetting = m_dungeonTemplate ? m_dungeonTemplate->findPlayerSpawnLocation(spawnLocationId).cameraYaw : 0.0f;
	setupZoneCamera();

	ZoneServices::Implementation & services = ZoneServices::get();
	// Tells ability effects whether this is a PvE dungeon.
	ClientAbilityEffectInterface::setInPveDungeon(dungeon.isPve());
	m_zoneSoundA = fetchSound(dungeon.getAmbientSound());
	m_zoneSoundB = fetchSound(dungeon.getMusicSound());
	m_zoneUiPage = UiPageList::fetch(dungeon.getHudPage());

	// Without a template the dungeon gets no pieces, environment, attached objects or collision.
	if (!m_dungeonTemplate)
		return;
	DungeonTemplate const & dungeonTemplate = *m_dungeonTemplate;
	PackedArgb const color = dungeonTemplate.getMapColor();
	services.configurePlayerNames(color, m_sessionContext, m_nameplateValueA, m_nameplateValueB);
	m_zoneColorText = color.getColorCode();
	m_clearColor = dungeonTemplate.getClearColor();
	// Only the colour is taken, and the minimap keeps its alpha.
	setMinimapRgb(color);

	std::vector<std::shared_ptr<Object>> pieces;
	dungeonTemplate.createPieceObjects(pieces);
	for (std::shared_ptr<Object> const & piece : pieces)
	{
		// Spawner-only children are taken off before the piece enters the world.
		removeSpawnerOnlyChildren(*piece);
		// Pieces go into world list 1, which collectPieceObjects reads.
		piece->addNotification(m_worldListNotifications[cs_pieceList].get(), false);
		piece->addNotification(&m_graphics->getObjectNotification(), true);
		ClientDataProperty::addIfMissing(*piece);
		std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientDataInterface = m_clientDataInterface;
		ClientDataProperty::getSetClientDataInterfaceEvent().fire(*piece, clientDataInterface);
		piece->addToWorld();
	}

	std::vector<std::shared_ptr<Object>> environmentObjects;
	dungeonTemplate.createEnvironmentObjects(environmentObjects);
	for (std::shared_ptr<Object> const & environment : environmentObjects)
	{
		// Environment objects go into world list 0.
		environment->addNotification(m_worldListNotifications[0].get(), false);
		environment->addNotification(&m_graphics->getEnvironmentObjectNotification(), true);
		environment->addToWorld();
	}

	m_cameraAttachedObject = dungeonTemplate.createCameraAttachedObject();
	m_playerAttachedObject = dungeonTemplate.createPlayerAttachedObject();
	// Each attached object is optional. The world update keeps them at the camera's and the
	// player's positions.
	for (std::shared_ptr<Object> const & attached : {m_cameraAttachedObject, m_playerAttachedObject})
	{
		if (!attached)
			continue;
		attached->addNotification(&m_graphics->getObjectNotification(), true);
		attached->addToWorld();
	}

	if (!dungeonTemplate.getShadowBlobShader().isEmpty())
	{
		m_shadowBlobObject = services.createShadowBlob(dungeonTemplate.getShadowBlobShader());
		if (m_shadowBlobObject)
		{
			m_shadowBlobObject->addNotification(&m_graphics->getObjectNotification(), false);
			m_shadowBlobObject->addToWorld();
		}
	}

	// A copy of the template's: gates cut it, and later entries of the zone start whole.
	std::shared_ptr<CollisionTemplate> const & collisionTemplate = dungeonTemplate.getCollisionTemplate();
	m_collision = collisionTemplate ? collisionTemplate->cloneCollision() : std::shared_ptr<Collision>();
	// The pieces were made before the copy: their gates ask the zone's flags and take it now.
	for (std::shared_ptr<Object> const & piece : collectPieceObjects())
	{
		// Children are included, since collectPieceObjects adds each piece's children.
		subscribeNewObject(*piece);
		SetCollisionEvent::fire(*piece, m_collision);
	}

	CrcString const & effectName = dungeon.getContinuousKillsAchievedEffect();
	// The effect is fetched only when the dungeon names one; otherwise m_zoneAbilityEffect keeps
	// its current value.
	if (!effectName.isEmpty())
		m_zoneAbilityEffect = services.fetchAbilityEffect(effectName);
}

std::vector<std::shared_ptr<Object>> DynamicData::collectPieceObjects() const
{
	std::vector<std::shared_ptr<Object>> objects;
	for (int i = 0; i < m_world->getNumberOfObjects(cs_pieceList); ++i)
		if (std::shared_ptr<Object> const & piece = m_world->getObject(i, cs_pieceList))
			DynamicDataZoneNamespace::collectWithChildren(piece, objects);
	return objects;
}

void DynamicData::setupZoneCamera()
{
	// The camera table entry depends on the zone's camera type and the locked-camera preference.
	CameraTableEntry const & entry = CameraTable::getEntry(static_cast<uint32>(getCameraZoneType()), GameWindow::getCameraLockedPreference());
	m_cameraYaw = m_cameraYawSetting;
	m_cameraPitch = entry.initialPitch;
	m_cameraOffset = entry.targetOffset;
	m_graphics->setNearPlane(entry.nearPlane);
	m_cameraFarPlane = entry.farPlane;
	m_cameraFieldOfView = entry.screenFieldOfView;
	int32 const screenHeight = Os::getScreenHeight();
	// The aspect ratio is width over height, or 1 when the height is 0.
	m_graphics->setFieldOfView(m_cameraFieldOfView, screenHeight > 0 ? static_cast<float>(Os::getScreenWidth()) / static_cast<float>(screenHeight) : 1.0f);

	bool const useFog = isFogEnabled();
	Fog const fog = useFog && m_dungeonTemplate ? m_dungeonTemplate->getFog() : Fog();
	m_graphics->setFog(fog);
	// With fog, the far plane sits 4 units past the fog's end, so a fog ending at 60 gives 64.
	// Without fog, the table's far plane is used.
	m_graphics->setFarPlane(useFog && fog.isEnabled() ? fog.getFixedFunctionFog().getEnd() + 4.0f : m_cameraFarPlane);
}

float DynamicData::getPlayerLightIntensity() const { return m_dungeonTemplate ? m_dungeonTemplate->getPlayerLight().getLightIntensity() : 0.0f; }
float DynamicData::getPlayerLightMaxRadius() const { return m_dungeonTemplate ? m_dungeonTemplate->getPlayerLight().getMaxLightRadius() : 0.0f; }
float DynamicData::getPlayerLightFadeRadius() const { return m_dungeonTemplate ? m_dungeonTemplate->getPlayerLight().getFadeLightRadius() : 0.0f; }

UniqueId const & DynamicData::getZoneInstanceId() const { return m_zoneInstanceId; }
CrcString const & DynamicData::getMissionName() const { return m_missionName; }
DungeonTable::Dungeon const * DynamicData::getDungeon() const { return m_dungeon; }
std::shared_ptr<DungeonTemplate const> const & DynamicData::getDungeonTemplate() const { return m_dungeonTemplate; }

CrcString const & DynamicData::getDungeonTemplateFileName() const
{
	static CrcString const s_none;
	// A static empty name is returned when there is no template.
	return m_dungeonTemplate ? m_dungeonTemplate->getName() : s_none;
}

bool DynamicData::hasZoneSetup() const { return m_zoneSetupHeld; }
bool DynamicData::isInDungeon() const { return m_dungeon != nullptr; }
bool DynamicData::isInPveDungeon() const { return m_dungeon && m_dungeon->isPve(); }
std::string const & DynamicData::getZoneColorText() const { return m_zoneColorText; }
PackedArgb DynamicData::getClearColor() const { return m_clearColor; }
std::shared_ptr<SoundTemplate const> const & DynamicData::getZoneSoundA() const { return m_zoneSoundA; }
std::shared_ptr<SoundTemplate const> const & DynamicData::getZoneSoundB() const { return m_zoneSoundB; }
std::shared_ptr<UiPage> const & DynamicData::getZoneUiPage() const { return m_zoneUiPage; }
std::shared_ptr<void> const & DynamicData::getTutorialManager() const { return m_tutorialManager; }
std::shared_ptr<Object> const & DynamicData::getCameraAttachedObject() const { return m_cameraAttachedObject; }
std::shared_ptr<Object> const & DynamicData::getPlayerAttachedObject() const { return m_playerAttachedObject; }
std::shared_ptr<Object> const & DynamicData::getShadowBlobObject() const { return m_shadowBlobObject; }

// ======================================================================

void DynamicData::onZoneStatus(uint32 const value, std::map<CrcString, int32> const & teamScores, std::vector<PlayerStatus> const & entries)
{
	m_zoneStatusValue = value;
	m_teamScores = teamScores;
	// Each status replaces the previous one as received.
	m_zoneStatusEntries = entries;

	// On a tie the team first in key order keeps the lead.
	int32 best = -1;
	// Since best starts at -1, any score of 0 or more can lead. With no scores, or only negative
	// ones, the previous leading text stays.
	for (auto const & [team, score] : m_teamScores)
	{
		if (score > best)
		{
			m_leadingTeamText = makeLeadingTeamText(team);
			best = score;
		}
	}
}

void DynamicData::onZoneCompleted()
{
	m_zoneCompleted = true;
}

void DynamicData::onAddZoneFlag(uint32 const flag)
{
	// A flag already held changes nothing and fires no event.
	if (hasZoneFlag(flag))
		return;
	// The flag is inserted at its sorted place, so the list stays sorted for the flag queries.
	m_zoneFlags.insert(std::upper_bound(m_zoneFlags.begin(), m_zoneFlags.end(), flag), flag);
	// A copy: an object that hears the flag may change the map.
	ObjectsById const objects = m_objectsById;
	for (auto const & [id, object] : objects)
		AddZoneFlagEvent::fire(*object, flag);
	// Pieces get the event as well, children included.
	for (std::shared_ptr<Object> const & piece : collectPieceObjects())
		AddZoneFlagEvent::fire(*piece, flag);
}

void DynamicData::onRemoveZoneFlag(uint32 const flag)
{
	if (!hasZoneFlag(flag))
		return;
	// Every copy of the flag's value is removed from the list.
	std::erase(m_zoneFlags, flag);
	ObjectsById const objects = m_objectsById;
	for (auto const & [id, object] : objects)
		RemoveZoneFlagEvent::fire(*object, flag);
	for (std::shared_ptr<Object> const & piece : collectPieceObjects())
		RemoveZoneFlagEvent::fire(*piece, flag);
}

void DynamicData::removeZoneFlag(uint32 const flag)
{
	// This only asks the server, and the local list is not changed here.
	if (hasZoneFlag(flag))
		m_zoneConnection->send(RemoveZoneFlagMessage(flag));
}

bool DynamicData::isHost() const { return m_isHost; }
bool DynamicData::isZoneCompleted() const { return m_zoneCompleted; }
std::vector<uint32> const & DynamicData::getZoneFlags() const { return m_zoneFlags; }
uint32 DynamicData::getZoneStatusValue() const { return m_zoneStatusValue; }
std::map<CrcString, int32> const & DynamicData::getTeamScores() const { return m_teamScores; }
std::vector<PlayerStatus> const & DynamicData::getZoneStatusEntries() const { return m_zoneStatusEntries; }
std::string const & DynamicData::getLeadingTeamText() const { return m_leadingTeamText; }

// ======================================================================

DynamicData::MinimapSegments const & DynamicData::getHiddenMinimapSegments() const { return m_hiddenMinimapSegments; }
DynamicData::MinimapSegments const & DynamicData::getRevealedMinimapSegments() const { return m_revealedMinimapSegments; }
PackedArgb DynamicData::getMinimapColor() const { return m_minimapColor; }

void DynamicData::setMinimapRgb(PackedArgb const color)
{
	// Keeps the current alpha and takes red, green and blue from the given colour.
	m_minimapColor = PackedArgb(m_minimapColor.getA(), color.getR(), color.getG(), color.getB());
}

void DynamicData::buildMinimap(Collision const & collision, bool const revealed)
{
	m_hiddenMinimapSegments.clear();
	m_revealedMinimapSegments.clear();
	// All boundary segments go into one list, revealed in a towne and hidden elsewhere. The
	// builder also gets the current minimap colour.
	DynamicDataNamespace::MinimapBuilder builder(revealed ? m_revealedMinimapSegments : m_hiddenMinimapSegments, m_minimapColor);
	collision.visitBoundarySegments(builder);
}

void DynamicData::revealMinimap(Vector const & position_w)
{
	Sphere const sphere(position_w, cms_minimapRevealRadius);
	size_t index = 0;
	// Segments the sphere touches move to the revealed list, and the last hidden segment takes the
	// freed slot. The index stays so that moved segment is tested too, and the hidden order is not
	// kept.
	while (index < m_hiddenMinimapSegments.size())
	{
		MinimapSegment const & segment = m_hiddenMinimapSegments[index];
		if (sphere.intersectsLineSegment(segment.start, segment.end))
		{
			m_revealedMinimapSegments.push_back(segment);
			m_hiddenMinimapSegments[index] = m_hiddenMinimapSegments.back();
			m_hiddenMinimapSegments.pop_back();
		}
		else
			++index;
	}
}

void DynamicData::setMinimapOpacity(float const opacity)
{
	// Clamped to 0..1, then truncated: 0.5 gives 127 and 1.5 gives 255.
	uint8 const alpha = static_cast<uint8>(static_cast<int32>(std::clamp(opacity, 0.0f, 1.0f) * 255.0f));
	// With the same alpha the segments are left as they are.
	if (alpha == m_minimapColor.getA())
		return;
	m_minimapColor.setA(alpha);
	// Each segment takes the whole minimap colour, not only its alpha.
	for (MinimapSegments * const segments : {&m_hiddenMinimapSegments, &m_revealedMinimapSegments})
		for (MinimapSegment & segment : *segments)
			segment.color = m_minimapColor;
}

// ======================================================================

DynamicData::TipData::TipData(std::string const & text, CrcString const & iconName) :
	m_image(iconName.isEmpty() ? std::shared_ptr<UiImage>() : IconList::fetch(iconName)->getImage()),
	m_text(text)
{
}

std::shared_ptr<UiImage> const & DynamicData::TipData::getImage() const { return m_image; }
std::string const & DynamicData::TipData::getText() const { return m_text; }

void DynamicData::chooseTip()
{
	// With tips off, any tip chosen earlier stays, but hasTip reports none.
	if (!ClientGameConfig::getTipsEnabled())
		return;
	std::shared_ptr<CaptionedIconTable const> const table = CaptionedIconTableList::fetch(CrcString("captionedicontable/tips.cit"));
	// An empty table leaves the previous tip in place.
	if (table->getNumberOfEntries() == 0)
		return;
	// The entry is picked at random, from index 0 to the last one.
	CaptionedIconTable::Entry const & entry = table->getEntry(Random::random(0, table->getNumberOfEntries() - 1));
	m_tip = std::make_shared<TipData>(entry.caption.getStdString(), entry.icon);
}

bool DynamicData::hasTip() const
{
	return ClientGameConfig::getTipsEnabled() && m_tip;
}

std::string DynamicData::getTipText() const
{
	return m_tip ? m_tip->getText() : std::string();
}

std::shared_ptr<UiImage> DynamicData::getTipImage() const
{
	return m_tip ? m_tip->getImage() : std::shared_ptr<UiImage>();
}

// ======================================================================

bool DynamicData::isDungeonOpen(uint32 const dungeonId) const
{
	// A dungeon is open when its id is nonzero, the session holds access to it, and it is not a
	// newbie dungeon.
	return dungeonId != 0 && HasDungeonAccessQuery::query(*m_sessionContext, dungeonId, false) && !SharedGameConfig::isNewbieDungeon(dungeonId);
}

int32 DynamicData::getPlayerLevel() const
{
	return m_player ? GetLevelQuery::query(*m_player, 0) : 0;
}

bool DynamicData::canJoinDungeon(uint32 const dungeonId) const
{
	if (!isDungeonOpen(dungeonId))
		return false;
	DungeonTable::Dungeon const & dungeon = DungeonTable::getDungeon(dungeonId);
	// Non-PvE guild halls cannot be joined, and every other open dungeon can.
	return dungeon.isPve() || !dungeon.isGuildHall();
}

bool DynamicData::canEnterDungeon(uint32 const dungeonId) const
{
	if (!isDungeonOpen(dungeonId))
		return false;
	DungeonTable::Dungeon const & dungeon = DungeonTable::getDungeon(dungeonId);
	if (!dungeon.isPve())
		return !dungeon.isGuildHall();
	// A player who ignores the level requirement skips the minimum level.
	if (m_player && DungeonAccess::isIgnoringLevelRequirement(*m_player))
		return true;
	return getPlayerLevel() >= dungeon.getMinimumEntryLevel();
}

bool DynamicData::canJoinGame(GameInstanceInfo const & game, bool const ignoringLevel) const
{
	// Without admin access, only games open to all can be joined.
	if (!hasAdminAccess() && !game.isOpenToAll())
		return false;
	uint32 const dungeonId = static_cast<uint32>(game.getDungeonId());
	if (!isDungeonOpen(dungeonId))
		return false;
	DungeonTable::Dungeon const & dungeon = DungeonTable::getDungeon(dungeonId);
	int32 const gameLevel = static_cast<int32>(game.getLevel());
	// A PvP game with a level accepts players within the join range around it, so level 10 with
	// range 3 accepts levels 7 to 13. A game level of 0 skips this test.
	if (gameLevel != 0 && dungeon.isPvp())
	{
		// Levels come from the server: the bounds are taken in 64 bits.
		int64 const level = getPlayerLevel();
		int64 const range = SharedGameConfig::getJoinLevelRange();
		return level >= gameLevel - range && level <= gameLevel + range;
	}
	if (!dungeon.isPve())
		return !dungeon.isGuildHall();
	// ignoringLevel drops the level test, and only PvE games reach this point.
	if (ignoringLevel)
		return true;
	return (m_player && DungeonAccess::isIgnoringLevelRequirement(*m_player)) || getPlayerLevel() >= dungeon.getMinimumEntryLevel();
}

bool DynamicData::canJoinGame(GameInstanceInfo const & game) const
{
	return canJoinGame(game, false);
}

bool DynamicData::canJoinGameIgnoringLevel(GameInstanceInfo const & game) const
{
	return canJoinGame(game, true);
}

bool DynamicData::hasFollowupDungeon() const
{
	if (!m_dungeon)
		return false;
	// A PvP dungeon always counts as having a follow-up.
	return m_dungeon->isPvp() || !m_dungeon->getFollowupDungeon().isEmpty();
}

bool DynamicData::canContinueToFollowup() const
{
	if (!m_dungeon)
		return false;
	// Otherwise canEnterDungeon must allow entry to the follow-up dungeon.
	return m_dungeon->isPvp() || canEnterDungeon(m_dungeon->getFollowupDungeon().getCrc());
}

void DynamicData::updateTeamRoster()
{
	// Rebuilt from scratch: each team name maps to the names of the players in it, in map order.
	m_teamRoster.clear();
	static std::string const s_empty;
	for (auto const & [id, object] : m_objectsById)
	{
		if (!object->getProperty(PlayerProperty::getPropertyClassId()))
			continue;
		// Only objects with the player property are counted, grouped by team. A player with no
		// team goes under the empty team name.
		m_teamRoster[GetTeamQuery::query(*object, CrcString::empty)].push_back(GetNameQuery::query(*object, s_empty));
	}
}

std::map<CrcString, std::vector<std::string>> const & DynamicData::getTeamRoster() const { return m_teamRoster; }
