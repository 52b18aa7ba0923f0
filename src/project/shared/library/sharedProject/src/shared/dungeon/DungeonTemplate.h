#ifndef INCLUDED_DungeonTemplate_H
#define INCLUDED_DungeonTemplate_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/graphics/Fog.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/resource/FileResource.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class Collision;
class CollisionTemplate;
class DataFileReadInterface;
class Object;
class ObjectTemplate;

// The layout of one playable zone (extension ".dng"), fetched by name through
// DungeonTemplateList: pieces (object templates on the ground plane at quarter turns), the
// collision, where players appear (a default start area, named spawn locations, teams of
// them), scenery that is only an appearance, loot categories, starting zone flags, where
// quests are offered and completed, and the zone's colours, fog, shadow-blob shader,
// attached objects and player light.
//
// File: form "_DNG" > form "0017" to "0020" > chunk "DATA", chunk "SZFL" (zone flags), form
// "FOGC", form "PSLV" (spawn locations), form "TSLM" ("TEAM" forms: chunk "NAME", spawn
// locations), form "PLST" ("PIEC" forms > chunk "0001"), optional chunk "ENVO", form "COLT",
// from "0018" chunks "QSTO" and "QSTC", from "0019" form "LDAT" > chunk "0000". A spawn
// location is form "PSL " > chunk "0000". "0020" adds four floats and a string to "DATA" that
// are read and dropped. Angles are degrees on file and radians here. "0017" has no quest
// positions: they are found from the pieces' quest givers. Saving writes "0019".
class DungeonTemplate : public FileResource
{
public:
	struct PlayerSpawnLocation
	{
		CrcString name;
		// x is world x, y is world z.
		float x = 0.0f;
		float y = 0.0f;
		float startRadius = 4.0f;
		float playerYaw = 0.0f;
		float cameraYaw = 0.0f;
	};

	struct Piece
	{
		// Empty when the file named none.
		std::shared_ptr<ObjectTemplate const> objectTemplate;
		float x = 0.0f;
		float y = 0.0f;
		// Quarter turns about the up axis.
		int32 rotation = 0;
	};

	struct EnvironmentObject
	{
		CrcString appearanceTemplateName;
		Vector position;
		float yaw = 0.0f;
		float pitch = 0.0f;
		float roll = 0.0f;
	};

	class PlayerLight
	{
	public:
		float getLightIntensity() const { return lightIntensity; }
		float getMaxLightRadius() const { return maxLightRadius; }
		float getFadeLightRadius() const { return fadeLightRadius; }

		float lightIntensity = 2.0f;
		float maxLightRadius = 0.0f;
		float fadeLightRadius = 10.0f;
	};

	// One template met by walkObjectTemplates: the piece it belongs to, the template and its
	// world transform.
	struct WalkEntry
	{
		Piece const * piece;
		std::shared_ptr<ObjectTemplate const> objectTemplate;
		Transform transform;
	};

	enum class WalkChoice
	{
		Record,
		Descend,
		Stop
	};

	typedef std::function<WalkChoice (ObjectTemplate const &)> WalkFilter;
	typedef std::map<CrcString, Vector> QuestPositions;

	// A piece's yaw is its rotation times this (a quarter turn as a 32-bit float).
	static float const cms_quarterTurn;

	// Reads the file; only the list makes templates.
	explicit DungeonTemplate(CrcString const & fileName);
	~DungeonTemplate() override;

	// Writes version "0019" and commits the writer. The collision is made again from the
	// pieces first.
	void save(DataFileWriteInterface & writer) const override;
	// Reads the file again into a fresh state, taken only once the whole file is read: a file
	// that fails leaves the template as it was.
	void reload() override;
	// The editable fields, for an editor: the start area, the style, size, colours, fog and
	// shadow-blob shader, the attached objects, the spawn locations and teams, the loot
	// categories, the environment objects, the starting zone flags and the player light; angles
	// in degrees. The pieces, the collision and the quest positions are not edited here.
	void encodeData(DataEncoder & encoder) const override;
	// Reads back the fields present; a missing field or list leaves its member as it was.
	void decodeData(DataEncoder const & encoder) override;
	// Checks the template against the rest of the game data and warns of what it finds: the
	// spawn areas, the dungeon table's checkpoint, the pieces' gates and mobiles against the
	// collision (only when one is held), spawned objects and loot categories of the pieces,
	// the starting zone flags, the environment appearances, quests given or completed by more
	// than one object, and the player light. Changes nothing.
	void validate() const override;

	void addPiece(std::shared_ptr<Piece> const & piece);

	// The first ungrouped location of that name CRC, else the first in a team (teams in name
	// order); the default location for 0 or an unknown CRC.
	PlayerSpawnLocation const & findPlayerSpawnLocation(uint32 nameCrc) const;
	PlayerSpawnLocation const & getDefaultPlayerSpawnLocation() const;
	std::vector<PlayerSpawnLocation> const & getPlayerSpawnLocations() const;
	std::map<CrcString, std::vector<PlayerSpawnLocation>> const & getTeams() const;
	CrcString const & getDungeonStyle() const;
	int32 getWidth() const;
	int32 getHeight() const;
	PackedArgb const & getClearColor() const;
	PackedArgb const & getMapColor() const;
	Fog const & getFog() const;
	CrcString const & getShadowBlobShader() const;
	std::vector<std::shared_ptr<Piece>> const & getPieces() const;
	// Empty while the collision template holds none.
	std::shared_ptr<Collision> getCollision() const;
	std::shared_ptr<CollisionTemplate> const & getCollisionTemplate() const;
	std::map<CrcString, CrcString> const & getLootCategories() const;
	std::vector<EnvironmentObject> const & getEnvironmentObjects() const;
	std::shared_ptr<ObjectTemplate const> const & getCameraAttachedObjectTemplate() const;
	std::shared_ptr<ObjectTemplate const> const & getPlayerAttachedObjectTemplate() const;
	std::vector<CrcString> const & getStartingZoneFlags() const;
	QuestPositions const & getQuestOfferPositions() const;
	QuestPositions const & getQuestCompletionPositions() const;
	bool arePiecesFreeOfStaticCollision() const;
	PlayerLight const & getPlayerLight() const;

	// One new object per piece, in order, at (x, 0, y) and yawed by its rotation; a piece
	// without an object template makes none and warns.
	void createPieceObjects(std::vector<std::shared_ptr<Object>> & objects) const;
	// One plain object per environment object, with its appearance, yawed, pitched and rolled.
	void createEnvironmentObjects(std::vector<std::shared_ptr<Object>> & objects) const;
	std::shared_ptr<Object> createCameraAttachedObject() const;
	std::shared_ptr<Object> createPlayerAttachedObject() const;

	// In quest name order, the first whose CRC matches; position untouched when none does.
	bool findQuestOfferPosition(uint32 questCrc, Vector & position) const;
	bool findQuestCompletionPosition(uint32 questCrc, Vector & position) const;

	// Every piece's object template, its children (at their hardpoints or offsets) and what
	// its spawners can spawn (where the spawner is), with world transforms; the filter picks
	// what is recorded and where the walk goes on.
	std::vector<WalkEntry> walkObjectTemplates(WalkFilter const & filter) const;
	// Records quest givers; stops below a spawner that leaves its objects unlisted.
	static WalkChoice selectQuestProviders(ObjectTemplate const & objectTemplate);
	// A template with collision edges, directly, through a child or through what it spawns;
	// moving templates never count.
	static bool hasStaticCollision(ObjectTemplate const * objectTemplate);

private:
	struct Data
	{
		PlayerSpawnLocation defaultSpawnLocation;
		CrcString dungeonStyle;
		int32 width = 0;
		int32 height = 0;
		PackedArgb clearColor = PackedArgb(0xff000000u);
		Fog fog;
		PackedArgb mapColor = PackedArgb(0xff00ffffu);
		CrcString shadowBlobShader;
		std::vector<std::shared_ptr<Piece>> pieces;
		std::shared_ptr<CollisionTemplate> collisionTemplate;
		std::map<CrcString, CrcString> lootCategories;
		std::vector<EnvironmentObject> environmentObjects;
		std::shared_ptr<ObjectTemplate const> cameraAttachedObjectTemplate;
		std::shared_ptr<ObjectTemplate const> playerAttachedObjectTemplate;
		std::vector<PlayerSpawnLocation> playerSpawnLocations;
		std::map<CrcString, std::vector<PlayerSpawnLocation>> teams;
		std::vector<CrcString> startingZoneFlags;
		QuestPositions questOfferPositions;
		QuestPositions questCompletionPositions;
		bool piecesFreeOfStaticCollision = true;
		PlayerLight playerLight;
	};

	static void load(Data & data, DataFileReadInterface & reader);
	static void loadVersion(Data & data, DataFileReadInterface & reader, int version);
	static void rebuildQuestPositions(Data & data);
	static std::vector<WalkEntry> walkObjectTemplates(std::vector<std::shared_ptr<Piece>> const & pieces, WalkFilter const & filter);

	// Saving holds the collision made again and the quest positions found again.
	mutable Data m_data;
};

#endif
