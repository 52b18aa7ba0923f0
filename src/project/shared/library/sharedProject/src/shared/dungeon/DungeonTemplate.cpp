/*
 * Loads, saves, edits, queries and checks a dungeon layout resource. It covers pieces placed on
 * the ground plane in quarter-turn rotations, spawn locations grouped by team, loot categories,
 * environment objects, fog, player light and a collision template. load reads the tagged form by
 * version into a Data value and then records whether any piece carries static collision. save
 * first regenerates the collision and the quest positions from the pieces, then writes the 0019
 * layout. encodeData and decodeData move the same fields to and from an editor DataEncoder, and
 * walkObjectTemplates follows each piece's object template through its children and spawn lists
 * under a filter. That walk feeds both the quest position rebuild and validate, which reports what
 * it finds through WARNING.
 */
#include "shared/dungeon/DungeonTemplate.h"

#include "shared/collision/Collision.h"
#include "shared/collision/CollisionEdgePropertyTemplate.h"
#include "shared/collision/CollisionTemplate.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonStyleTable.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/loot/LevelLootTable.h"
#include "shared/loot/LevelLootTableList.h"
#include "shared/loot/LootCategoryPropertyTemplate.h"
#include "shared/loot/LootCategoryTable.h"
#include "shared/loot/LootTable.h"
#include "shared/loot/LootTableList.h"
#include "shared/motion/MotionPropertyTemplate.h"
#include "shared/player/TeamTable.h"
#include "shared/player/ZoneFlagTable.h"
#include "shared/quest/QuestProviderPropertyTemplate.h"
#include "shared/spawning/SpawnerPropertyTemplate.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/data/Tag.h"
#include "shared/file/FileSystem.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplate.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace DungeonTemplateNamespace
{
	// Tags naming the forms and chunks of the dungeon file. The four version tags are the layouts
	// load accepts, while save writes only the 0019 one.
	Tag const cms_dungeonTag = makeTag("_DNG");
	Tag const cms_version0017 = makeTag("0017");
	Tag const cms_version0018 = makeTag("0018");
	Tag const cms_version0019 = makeTag("0019");
	Tag const cms_version0020 = makeTag("0020");
	Tag const cms_dataTag = makeTag("DATA");
	Tag const cms_startingZoneFlagsTag = makeTag("SZFL");
	Tag const cms_spawnLocationsTag = makeTag("PSLV");
	Tag const cms_teamsTag = makeTag("TSLM");
	Tag const cms_teamTag = makeTag("TEAM");
	Tag const cms_teamNameTag = makeTag("NAME");
	Tag const cms_spawnLocationTag = makeTag("PSL ");
	Tag const cms_pieceListTag = makeTag("PLST");
	Tag const cms_pieceTag = makeTag("PIEC");
	Tag const cms_environmentObjectsTag = makeTag("ENVO");
	Tag const cms_questOffersTag = makeTag("QSTO");
	Tag const cms_questCompletionsTag = makeTag("QSTC");
	Tag const cms_playerLightTag = makeTag("LDAT");
	// Chunk version tags inside the spawn location, player light and piece forms.
	Tag const cms_chunk0000 = makeTag("0000");
	Tag const cms_chunk0001 = makeTag("0001");

	// Base property tags. A template holding the motion one counts as moving, so
	// findStaticCollision treats it as having no static collision; the collision edge one marks a
	// template that contributes walls.
	Tag const cms_motionBaseTag = makeTag("MOTN");
	Tag const cms_collisionEdgeTag = makeTag("CLSN");

	// Files and the editor hold angles in degrees, while Data holds them in radians. Every read
	// multiplies by the first factor and every write by the second, so 90 degrees becomes about
	// 1.5708 radians and returns as 90.
	float const cms_degreesToRadians = 0.017453292f;
	float const cms_radiansToDegrees = 57.295776f;

	// A walk follows every path through children and spawn lists, so templates that share
	// children would multiply it; past this many templates met it stops.
	int const cms_maximumWalkVisits = 65536;

	// A missing template gives an empty name, which fetchObjectTemplate reads back as no template,
	// so "no object" survives a save and load.
	CrcString fetchName(std::shared_ptr<ObjectTemplate const> const & objectTemplate)
	{
		return objectTemplate ? objectTemplate->getName() : CrcString();
	}

	// An empty string yields a null template without calling ObjectTemplateList::fetch.
	std::shared_ptr<ObjectTemplate const> fetchObjectTemplate(DataFileReadInterface & reader)
	{
		CrcString name;
		reader.readString(name);
		return name.isEmpty() ? std::shared_ptr<ObjectTemplate const>() : ObjectTemplateList::fetch(name);
	}

	// Each spawn location is its own form holding one chunk of name, x, y, start radius and two
	// yaws in degrees. The field order must match writeSpawnLocation exactly, since the chunk is
	// read by position.
	DungeonTemplate::PlayerSpawnLocation readSpawnLocation(DataFileReadInterface & reader)
	{
		DungeonTemplate::PlayerSpawnLocation location;
		reader.enterForm(cms_spawnLocationTag);
		reader.enterChunk(cms_chunk0000);
		reader.readString(location.name);
		location.x = reader.readFloat();
		location.y = reader.readFloat();
		location.startRadius = reader.readFloat();
		location.playerYaw = reader.readFloat() * cms_degreesToRadians;
		location.cameraYaw = reader.readFloat() * cms_degreesToRadians;
		reader.exitChunk();
		reader.exitForm();
		return location;
	}

	// Mirror of readSpawnLocation; the string labels only annotate the written values.
	void writeSpawnLocation(DataFileWriteInterface & writer, DungeonTemplate::PlayerSpawnLocation const & location)
	{
		writer.insertForm(cms_spawnLocationTag);
		writer.insertChunk(cms_chunk0000);
		writer.writeString(location.name, "Name");
		writer.writeFloat(location.x, "X");
		writer.writeFloat(location.y, "Y");
		writer.writeFloat(location.startRadius, "Player Start Radius");
		writer.writeFloat(location.playerYaw * cms_radiansToDegrees, "Player Yaw");
		writer.writeFloat(location.cameraYaw * cms_radiansToDegrees, "Camera Yaw");
		writer.exitChunk();
		writer.exitForm();
	}

	// The chunk is a run of quest-name and vector pairs up to its end. A quest repeated in the
	// chunk keeps its last vector, because the map entry is overwritten.
	void readQuestPositions(DataFileReadInterface & reader, Tag const tag, DungeonTemplate::QuestPositions & positions)
	{
		reader.enterChunk(tag);
		while (!reader.isAtEndOfChunk())
		{
			CrcString quest;
			reader.readString(quest);
			positions[quest] = DataFileUtilities::readVector(reader);
		}
		reader.exitChunk();
	}

	// Writes pairs in map order. An empty map still writes an empty chunk, which
	// readQuestPositions needs for versions 18 and later because it enters the chunk without the
	// optional flag.
	void writeQuestPositions(DataFileWriteInterface & writer, Tag const tag, DungeonTemplate::QuestPositions const & positions)
	{
		writer.insertChunk(tag);
		for (auto const & [quest, position] : positions)
		{
			writer.writeString(quest, "quest");
			DataFileUtilities::writeVector(writer, position, "position");
		}
		writer.exitChunk();
	}

	// Searches linearly by CRC because callers hold only the CRC, not the key string. The first
	// match in map order wins, and on no match the function returns false and leaves position
	// untouched.
	bool findQuestPosition(DungeonTemplate::QuestPositions const & positions, uint32 const questCrc, Vector & position)
	{
		for (auto const & [quest, found] : positions)
			if (quest.getCrc() == questCrc)
			{
				position = found;
				return true;
			}
		return false;
	}

	// The editor's names: the spawn location's start radius is "Radius" here, unlike the file.
	char const * const cms_playerSpawnLocationsField = "Player Spawn Locations";
	char const * const cms_playerYawField = "Player Yaw";
	char const * const cms_cameraYawField = "Camera Yaw";
	char const * const cms_teamNameField = "Team Name";
	char const * const cms_appearanceField = "Appearance";
	char const * const cms_lootCategoryField = "category";
	char const * const cms_levelLootTableField = "level loot table";
	char const * const cms_selectObjectTitle = "Select object";

	// One list element per location. The yaw field names match those encodeData uses for the
	// default location, so decodeAngle handles both the same way.
	DataEncoder encodeSpawnLocation(DungeonTemplate::PlayerSpawnLocation const & location)
	{
		DataEncoder element;
		element.setString("Name", location.name);
		element.setFloat("X", location.x);
		element.setFloat("Y", location.y);
		element.setFloat("Radius", location.startRadius);
		element.setFloat(cms_playerYawField, location.playerYaw * cms_radiansToDegrees);
		element.setFloat(cms_cameraYawField, location.cameraYaw * cms_radiansToDegrees);
		return element;
	}

	// The element template carries only an empty name and is handed to setList together with one
	// encoded element per location, in vector order.
	void encodeSpawnLocations(DataEncoder & encoder, std::vector<DungeonTemplate::PlayerSpawnLocation> const & locations)
	{
		DataEncoder elementTemplate;
		elementTemplate.setString("Name", CrcString());
		std::vector<DataEncoder> elements;
		for (DungeonTemplate::PlayerSpawnLocation const & location : locations)
			elements.push_back(encodeSpawnLocation(location));
		encoder.setList(cms_playerSpawnLocationsField, elementTemplate, elements);
	}

	// An angle present, from degrees.
	void decodeAngle(DataEncoder const & encoder, char const * const name, float & radians)
	{
		// radians changes only when the field is present, so a missing field keeps the previous
		// angle. For example, 180 degrees gives about 3.1416.
		float degrees = 0.0f;
		if (encoder.getFloat(name, degrees))
			radians = degrees * cms_degreesToRadians;
	}

	// Appends the list's locations; false when the encoder has no such list.
	bool decodeSpawnLocations(DataEncoder const & encoder, std::vector<DungeonTemplate::PlayerSpawnLocation> & locations)
	{
		// Appends rather than replaces. decodeData passes a fresh vector for the main list but
		// teams[name] for each team element, which makes elements with the same team name merge
		// into one vector.
		std::vector<DataEncoder> elements;
		if (!encoder.getList(cms_playerSpawnLocationsField, elements))
			return false;
		for (DataEncoder const & element : elements)
		{
			// A new location starts default-constructed, so fields absent from the element keep
			// those defaults.
			DungeonTemplate::PlayerSpawnLocation & location = locations.emplace_back();
			element.getString("Name", location.name);
			element.getFloat("X", location.x);
			element.getFloat("Y", location.y);
			element.getFloat("Radius", location.startRadius);
			decodeAngle(element, cms_playerYawField, location.playerYaw);
			decodeAngle(element, cms_cameraYawField, location.cameraYaw);
		}
		return true;
	}

	// A name present: empty clears the template, any other is fetched.
	void decodeObjectTemplate(DataEncoder const & encoder, char const * const name, std::shared_ptr<ObjectTemplate const> & objectTemplate)
	{
		// When the encoder lacks the field, getFileName fails and the current template is kept.
		CrcString fileName;
		if (encoder.getFileName(name, fileName))
			objectTemplate = fileName.isEmpty() ? std::shared_ptr<ObjectTemplate const>() : ObjectTemplateList::fetch(fileName);
	}

	// Pieces lie on the ground plane: file x becomes world x, file y becomes world z, and height
	// is 0. rotation counts quarter turns, so rotation 3 yaws by about 4.712 radians.
	// createPieceObjects places objects the same way, so walked transforms agree with created
	// objects.
	Transform pieceTransform(DungeonTemplate::Piece const & piece)
	{
		Transform transform(Vector(piece.x, 0.0f, piece.y));
		transform.yaw_l(static_cast<float>(piece.rotation) * DungeonTemplate::cms_quarterTurn);
		return transform;
	}

	// The base property template of that base tag, as the kind the game library reads (the
	// client binds subclasses of its own).
	template <typename T>
	std::shared_ptr<T const> findBaseProperty(ObjectTemplate const & objectTemplate, Tag const baseTag)
	{
		// Only the first base property template carrying the tag is considered. If its dynamic
		// type is not T, the result is null rather than a search further down the list.
		for (int index = 0; index < objectTemplate.getNumberOfBasePropertyTemplates(); ++index)
		{
			std::shared_ptr<PropertyTemplate const> const & propertyTemplate = objectTemplate.getBasePropertyTemplate(index);
			if (propertyTemplate && propertyTemplate->getBasePropertyTag() == baseTag)
				return std::dynamic_pointer_cast<T const>(propertyTemplate);
		}
		return {};
	}

	// The spawner base property, or null when the template has none of that type.
	std::shared_ptr<SpawnerPropertyTemplate const> findSpawner(ObjectTemplate const & objectTemplate)
	{
		return findBaseProperty<SpawnerPropertyTemplate>(objectTemplate, SpawnerPropertyTemplate::cms_tag);
	}

	// Walks one template and what hangs below it; the path guards against a template that
	// reaches itself (a reload can bring such a cycle in).
	class Walk
	{
	public:
		// Filter and entries are held by reference, so both must outlive the Walk;
		// walkObjectTemplates keeps them on its own stack. m_visits counts across every piece
		// walked by one instance, not per piece.
		Walk(DungeonTemplate::WalkFilter const & filter, std::vector<DungeonTemplate::WalkEntry> & entries) :
			m_filter(filter),
			m_entries(entries),
			m_path(),
			m_visits(0)
		{
		}

		// Depth first: records or skips this template by the filter, then recurses into its
		// children and then its spawn list. A null template, or a reached visit limit, returns at
		// once.
		void walk(DungeonTemplate::Piece const & piece, std::shared_ptr<ObjectTemplate const> const & objectTemplate, Transform const & transform)
		{
			if (!objectTemplate || m_visits >= cms_maximumWalkVisits)
				return;
			// Only the ancestors on the current route count as a cycle. A template reached through
			// two sibling branches is walked twice, which is why the visit cap exists.
			if (std::find(m_path.begin(), m_path.end(), objectTemplate.get()) != m_path.end())
			{
				WARNING(true, ("DungeonTemplate: %s reaches itself through its children or spawners; the walk does not follow it again", objectTemplate->getName().getString()));
				return;
			}
			// The count rises before the filter runs, so templates that the filter stops still
			// count. The warning fires once, when the count reaches the limit; later calls return
			// at the first test.
			if (++m_visits == cms_maximumWalkVisits)
				WARNING(true, ("DungeonTemplate: walking the object templates met %d templates; the rest are not walked", cms_maximumWalkVisits));

			// Stop neither records nor descends. Record adds an entry and still descends. Any
			// other choice only descends.
			DungeonTemplate::WalkChoice const choice = m_filter(*objectTemplate);
			if (choice == DungeonTemplate::WalkChoice::Stop)
				return;
			if (choice == DungeonTemplate::WalkChoice::Record)
				m_entries.push_back({&piece, objectTemplate, transform});

			// The template joins the path only after passing the filter, and leaves it after all
			// of its children and spawns are walked. This keeps m_path equal to the chain of
			// ancestors.
			m_path.push_back(objectTemplate.get());
			for (int index = 0; index < objectTemplate->getNumberOfChildObjects(); ++index)
			{
				ObjectTemplate::ChildObjectData const & child = objectTemplate->getChildObject(index);
				// A child's local transform is its offset, or identity without one, placed under
				// the parent's named hardpoint when the parent has it. An unknown hardpoint name
				// falls back to the offset relative to the parent, and multiplying by the parent's
				// transform puts the child in dungeon space.
				Transform local = child.getOffset() ? *child.getOffset() : Transform();
				if (!child.getHardpointName().isEmpty())
					if (Transform const * const hardpoint = objectTemplate->getHardpointTransform(child.getHardpointName()))
						local = hardpoint->multiply(local);
				walk(piece, child.getObjectTemplate(), transform.multiply(local));
			}
			// Spawned templates take the spawner's own transform with no offset. Null entries in
			// the spawn list are skipped.
			if (std::shared_ptr<SpawnerPropertyTemplate const> const spawner = findSpawner(*objectTemplate))
				for (std::shared_ptr<SpawnDataTemplate::SpawnEntry const> const & entry : spawner->getSpawnList())
					if (entry)
						walk(piece, entry->objectTemplate, transform);
			m_path.pop_back();
		}

	private:
		// Borrowed from the caller; see the constructor.
		DungeonTemplate::WalkFilter const & m_filter;
		std::vector<DungeonTemplate::WalkEntry> & m_entries;
		// The current chain of ancestors, compared by address.
		std::vector<ObjectTemplate const *> m_path;
		int m_visits;
	};

	// A template already asked (or being asked) answers false again: each is looked at once.
	bool findStaticCollision(ObjectTemplate const * const objectTemplate, std::set<ObjectTemplate const *> & asked)
	{
		// Inserting before recursing makes a cycle or a shared template answer false at its second
		// meeting. This cannot change the overall answer, because a template that finds collision
		// ends the whole search with true at its first meeting.
		if (!objectTemplate || !asked.insert(objectTemplate).second)
			return false;
		// Motion is tested first, so a moving template counts as free of static collision even
		// when it also has an edge. Its children and spawns are then not searched.
		if (objectTemplate->hasBasePropertyTag(cms_motionBaseTag))
			return false;
		if (objectTemplate->hasBasePropertyTag(cms_collisionEdgeTag))
			return true;
		for (int index = 0; index < objectTemplate->getNumberOfChildObjects(); ++index)
			if (findStaticCollision(objectTemplate->getChildObject(index).getObjectTemplate().get(), asked))
				return true;
		if (std::shared_ptr<SpawnerPropertyTemplate const> const spawner = findSpawner(*objectTemplate))
			for (std::shared_ptr<SpawnDataTemplate::SpawnEntry const> const & entry : spawner->getSpawnList())
				if (entry && findStaticCollision(entry->objectTemplate.get(), asked))
					return true;
		return false;
	}
}

using namespace DungeonTemplateNamespace;

// One quarter turn in radians (π/2), the step of Piece::rotation.
float const DungeonTemplate::cms_quarterTurn = 1.5707964f;

// The resource is read at construction; m_data starts default-constructed and load fills it in.
DungeonTemplate::DungeonTemplate(CrcString const & fileName) :
	FileResource(fileName),
	m_data()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	load(m_data, *reader);
}

DungeonTemplate::~DungeonTemplate() = default;

// The file that was read: the list's default file when the requested one was missing.
void DungeonTemplate::reload()
{
	// Reading into a fresh Data and moving it in means the lists load appends to (pieces, spawn
	// locations, teams, zone flags) start empty instead of doubling the old contents.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getFileName(), false, true);
	Data data;
	// Versions without a player light keep the current one.
	data.playerLight = m_data.playerLight;
	load(data, *reader);
	m_data = std::move(data);
}

// The piece is shared with the caller. Neither the static collision flag nor the quest positions
// are recomputed here: load sets the flag, and save rebuilds the quest positions.
void DungeonTemplate::addPiece(std::shared_ptr<Piece> const & piece)
{
	m_data.pieces.push_back(piece);
}

// ----------------------------------------------------------------------
// Loading

void DungeonTemplate::load(Data & data, DataFileReadInterface & reader)
{
	// The version is the tag of the form inside the dungeon form. An unknown tag is reported and
	// no version body is read, but the static collision flag below is still computed over whatever
	// pieces data holds.
	reader.enterForm(cms_dungeonTag);
	Tag const version = reader.getCurrentTag();
	if (version == cms_version0017)
		loadVersion(data, reader, 17);
	else if (version == cms_version0018)
		loadVersion(data, reader, 18);
	else if (version == cms_version0019)
		loadVersion(data, reader, 19);
	else if (version == cms_version0020)
		loadVersion(data, reader, 20);
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();

	// Starts true and turns false at the first piece whose template has static collision. With no
	// pieces, or only pieces without templates (hasStaticCollision answers false for null), it
	// stays true.
	data.piecesFreeOfStaticCollision = true;
	for (std::shared_ptr<Piece> const & piece : data.pieces)
		if (hasStaticCollision(piece->objectTemplate.get()))
		{
			data.piecesFreeOfStaticCollision = false;
			break;
		}
}

void DungeonTemplate::loadVersion(Data & data, DataFileReadInterface & reader, int const version)
{
	// Enters the version form whose tag load has already matched.
	reader.enterForm(reader.getCurrentTag());

	reader.enterChunk(cms_dataTag);
	// The DATA chunk is read by position, so this order must match the writes in save field for
	// field.
	data.defaultSpawnLocation.startRadius = reader.readFloat();
	data.defaultSpawnLocation.playerYaw = reader.readFloat() * cms_degreesToRadians;
	data.defaultSpawnLocation.cameraYaw = reader.readFloat() * cms_degreesToRadians;
	reader.readString(data.dungeonStyle);
	data.width = reader.readInt32();
	data.height = reader.readInt32();
	data.clearColor = PackedArgb(reader.readUint32());
	data.mapColor = PackedArgb(reader.readUint32());
	reader.readString(data.shadowBlobShader);
	data.cameraAttachedObjectTemplate = fetchObjectTemplate(reader);
	data.playerAttachedObjectTemplate = fetchObjectTemplate(reader);
	// Version 20 places extra fields before the loot pairs. They are consumed so that the pair
	// loop below starts at the right place.
	if (version == 20)
	{
		// Values this version added that nothing uses.
		for (int index = 0; index < 4; ++index)
			static_cast<void>(reader.readFloat());
		std::string ignored;
		reader.readString(ignored);
	}
	// The rest of the chunk is category and table pairs. A repeated category keeps its last table.
	while (!reader.isAtEndOfChunk())
	{
		CrcString category;
		CrcString table;
		reader.readString(category);
		reader.readString(table);
		data.lootCategories[category] = table;
	}
	reader.exitChunk();

	reader.enterChunk(cms_startingZoneFlagsTag);
	while (!reader.isAtEndOfChunk())
	{
		CrcString flag;
		reader.readString(flag);
		data.startingZoneFlags.push_back(flag);
	}
	reader.exitChunk();

	// Fog reads its own part of the stream, which sits between the zone flags and the spawn
	// locations.
	data.fog.read(reader);

	reader.enterForm(cms_spawnLocationsTag);
	while (!reader.isAtEndOfForm())
		data.playerSpawnLocations.push_back(readSpawnLocation(reader));
	reader.exitForm();

	reader.enterForm(cms_teamsTag);
	while (!reader.isAtEndOfForm())
	{
		reader.enterForm(cms_teamTag);
		reader.enterChunk(cms_teamNameTag);
		CrcString team;
		reader.readString(team);
		reader.exitChunk();
		// operator[] creates the team even when it has no locations. A team name repeated in the
		// file appends to the same vector.
		std::vector<PlayerSpawnLocation> & locations = data.teams[team];
		while (!reader.isAtEndOfForm())
			locations.push_back(readSpawnLocation(reader));
		reader.exitForm();
	}
	reader.exitForm();

	reader.enterForm(cms_pieceListTag);
	while (!reader.isAtEndOfForm())
	{
		std::shared_ptr<Piece> const piece = std::make_shared<Piece>();
		reader.enterForm(cms_pieceTag);
		// Pieces carry one chunk tagged 0001; any other tag is reported through
		// reportUnknownVersionTag.
		if (reader.getCurrentTag() != cms_chunk0001)
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterChunk(cms_chunk0001);
		piece->objectTemplate = fetchObjectTemplate(reader);
		piece->x = reader.readFloat();
		piece->y = reader.readFloat();
		piece->rotation = reader.readInt32();
		reader.exitChunk();
		reader.exitForm();
		data.pieces.push_back(piece);
	}
	reader.exitForm();

	// The environment chunk is optional (second argument true), matching save, which omits it when
	// there are no environment objects.
	if (reader.enterChunk(cms_environmentObjectsTag, true))
	{
		while (!reader.isAtEndOfChunk())
		{
			EnvironmentObject object;
			reader.readString(object.appearanceTemplateName);
			object.position = DataFileUtilities::readVector(reader);
			object.yaw = reader.readFloat() * cms_degreesToRadians;
			object.pitch = reader.readFloat() * cms_degreesToRadians;
			object.roll = reader.readFloat() * cms_degreesToRadians;
			data.environmentObjects.push_back(object);
		}
		reader.exitChunk();
	}

	// The collision template is read at this point in the stream, after the environment objects,
	// where save writes it.
	data.collisionTemplate = CollisionTemplate::load(reader);

	// Version 17 has no quest chunks; its positions are rebuilt from the pieces at the end
	// instead.
	if (version >= 18)
	{
		readQuestPositions(reader, cms_questOffersTag, data.questOfferPositions);
		readQuestPositions(reader, cms_questCompletionsTag, data.questCompletionPositions);
	}

	if (version >= 19)
	{
		// The player light appears from version 19 on. Earlier versions keep whatever
		// data.playerLight already held: the defaults at construction, or the current light on
		// reload.
		reader.enterForm(cms_playerLightTag);
		if (reader.getCurrentTag() != cms_chunk0000)
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterChunk(cms_chunk0000);
		data.playerLight.lightIntensity = reader.readFloat();
		data.playerLight.maxLightRadius = reader.readFloat();
		data.playerLight.fadeLightRadius = reader.readFloat();
		reader.exitChunk();
		reader.exitForm();
	}

	// Runs after the pieces are read, because the rebuild walks their object templates.
	if (version == 17)
		rebuildQuestPositions(data);

	reader.exitForm();
}

// ----------------------------------------------------------------------
// Saving

void DungeonTemplate::save(DataFileWriteInterface & writer) const
{
	// The collision comes from the pieces as they stand.
	std::vector<std::shared_ptr<Object>> objects;
	// Objects made from the pieces are in the world only while generate runs, and are then
	// removed. Pieces without a template yield no object and so add no collision.
	createPieceObjects(objects);
	for (std::shared_ptr<Object> const & object : objects)
		object->addToWorld();
	std::shared_ptr<CollisionTemplate> const collisionTemplate = CollisionTemplate::generate(objects);
	for (std::shared_ptr<Object> const & object : objects)
		object->removeFromWorld();
	// Stored before writing, so the collision written below, and what getCollision later returns,
	// match the pieces as saved. The quest positions are likewise rebuilt from the current pieces.
	m_data.collisionTemplate = collisionTemplate;
	rebuildQuestPositions(m_data);

	writer.insertForm(cms_dungeonTag);
	// Always writes the 0019 layout: no version 20 extra fields, and the quest and player light
	// sections always present.
	writer.insertForm(cms_version0019);

	writer.insertChunk(cms_dataTag);
	writer.writeFloat(m_data.defaultSpawnLocation.startRadius, "Player Start Radius");
	writer.writeFloat(m_data.defaultSpawnLocation.playerYaw * cms_radiansToDegrees, "Player Yaw");
	writer.writeFloat(m_data.defaultSpawnLocation.cameraYaw * cms_radiansToDegrees, "Camera Yaw");
	writer.writeString(m_data.dungeonStyle, "Dungeon Style");
	writer.writeInt32(m_data.width, "Width");
	writer.writeInt32(m_data.height, "Height");
	writer.writeUint32(m_data.clearColor.getArgb(), "Clear Color");
	writer.writeUint32(m_data.mapColor.getArgb(), "Map Color");
	writer.writeString(m_data.shadowBlobShader, "Shadow Blob Shader");
	writer.writeString(fetchName(m_data.cameraAttachedObjectTemplate), "Camera Attached Object");
	writer.writeString(fetchName(m_data.playerAttachedObjectTemplate), "Player Attached Object");
	// Loot pairs follow the fixed DATA fields in map order, which is where loadVersion's pair loop
	// expects them.
	for (auto const & [category, table] : m_data.lootCategories)
	{
		writer.writeString(category, "category");
		writer.writeString(table, "table");
	}
	writer.exitChunk();

	writer.insertChunk(cms_startingZoneFlagsTag);
	for (CrcString const & flag : m_data.startingZoneFlags)
		writer.writeString(flag, "Starting Zone Flags");
	writer.exitChunk();

	m_data.fog.write(writer);

	writer.insertForm(cms_spawnLocationsTag);
	for (PlayerSpawnLocation const & location : m_data.playerSpawnLocations)
		writeSpawnLocation(writer, location);
	writer.exitForm();

	writer.insertForm(cms_teamsTag);
	for (auto const & [team, locations] : m_data.teams)
	{
		writer.insertForm(cms_teamTag);
		writer.insertChunk(cms_teamNameTag);
		writer.writeString(team, "Team Name");
		writer.exitChunk();
		for (PlayerSpawnLocation const & location : locations)
			writeSpawnLocation(writer, location);
		writer.exitForm();
	}
	writer.exitForm();

	writer.insertForm(cms_pieceListTag);
	for (std::shared_ptr<Piece> const & piece : m_data.pieces)
	{
		writer.insertForm(cms_pieceTag);
		writer.insertChunk(cms_chunk0001);
		writer.writeString(fetchName(piece->objectTemplate), "ObjectTemplate");
		writer.writeFloat(piece->x, "X");
		writer.writeFloat(piece->y, "Y");
		writer.writeInt32(piece->rotation, "Rotation");
		writer.exitChunk();
		writer.exitForm();
	}
	writer.exitForm();

	// Omitted when empty, which works only because loadVersion enters this chunk as optional.
	if (!m_data.environmentObjects.empty())
	{
		writer.insertChunk(cms_environmentObjectsTag);
		for (EnvironmentObject const & object : m_data.environmentObjects)
		{
			writer.writeString(object.appearanceTemplateName, "appearance");
			DataFileUtilities::writeVector(writer, object.position, "position");
			writer.writeFloat(object.yaw * cms_radiansToDegrees, "yaw");
			writer.writeFloat(object.pitch * cms_radiansToDegrees, "pitch");
			writer.writeFloat(object.roll * cms_radiansToDegrees, "roll");
		}
		writer.exitChunk();
	}

	// Written where loadVersion calls CollisionTemplate::load.
	m_data.collisionTemplate->write(writer);

	writeQuestPositions(writer, cms_questOffersTag, m_data.questOfferPositions);
	writeQuestPositions(writer, cms_questCompletionsTag, m_data.questCompletionPositions);

	writer.insertForm(cms_playerLightTag);
	writer.insertChunk(cms_chunk0000);
	writer.writeFloat(m_data.playerLight.lightIntensity, "Light Intensity");
	writer.writeFloat(m_data.playerLight.maxLightRadius, "Max Light Radius");
	writer.writeFloat(m_data.playerLight.fadeLightRadius, "Fade Light Radius");
	writer.exitChunk();
	writer.exitForm();

	// Closes the version form and then the dungeon form before the writer saves.
	writer.exitForm();
	writer.exitForm();
	writer.save();
}

// ----------------------------------------------------------------------
// Editing

void DungeonTemplate::encodeData(DataEncoder & encoder) const
{
	// Field names must match those decodeData reads. Angles are shown in degrees.
	encoder.setFloat("Player Start Radius", m_data.defaultSpawnLocation.startRadius);
	encoder.setFloat(cms_playerYawField, m_data.defaultSpawnLocation.playerYaw * cms_radiansToDegrees);
	encoder.setFloat(cms_cameraYawField, m_data.defaultSpawnLocation.cameraYaw * cms_radiansToDegrees);
	encoder.setStringSelection("Dungeon Style", DungeonStyleTable::getStyleNames(), m_data.dungeonStyle);
	encoder.setInteger("Width", m_data.width);
	encoder.setInteger("Height", m_data.height);
	encoder.setColor("Clear Color", m_data.clearColor);
	m_data.fog.encodeData(encoder);
	encoder.setColor("Map Color", m_data.mapColor);
	encoder.setFileName("Shadow Blob Shader", "Select shader", "shader/shadow", m_data.shadowBlobShader, false);
	encoder.setFileName("Camera Attached Object", cms_selectObjectTitle, "object", fetchName(m_data.cameraAttachedObjectTemplate), false);
	encoder.setFileName("Player Attached Object", cms_selectObjectTitle, "object", fetchName(m_data.playerAttachedObjectTemplate), false);
	encodeSpawnLocations(encoder, m_data.playerSpawnLocations);

	// The choices start with one empty name, so a team element can have no team selected. The
	// template element uses that empty choice.
	std::vector<CrcString> teamChoices(1);
	for (TeamTable::Team const & team : TeamTable::getTeams())
		teamChoices.push_back(team.name);
	DataEncoder teamTemplate;
	teamTemplate.setStringSelection(cms_teamNameField, teamChoices, CrcString());
	std::vector<DataEncoder> teams;
	for (auto const & [name, locations] : m_data.teams)
	{
		DataEncoder & team = teams.emplace_back();
		team.setStringSelection(cms_teamNameField, teamChoices, name);
		encodeSpawnLocations(team, locations);
	}
	encoder.setList("Teams", teamTemplate, teams);

	// The loot element template starts with an empty category.
	std::vector<CrcString> const & lootChoices = LootCategoryTable::getCategories();
	DataEncoder lootTemplate;
	lootTemplate.setStringSelection(cms_lootCategoryField, lootChoices, CrcString());
	std::vector<DataEncoder> lootCategories;
	for (auto const & [category, table] : m_data.lootCategories)
	{
		DataEncoder & element = lootCategories.emplace_back();
		element.setStringSelection(cms_lootCategoryField, lootChoices, category);
		element.setFileName(cms_levelLootTableField, "Select level loot table", "levelloot", table, false);
	}
	encoder.setList("Loot Categories", lootTemplate, lootCategories);

	// The filter string is kept in a local because only its c_str pointer is passed to each
	// setFileName call.
	std::string const appearanceDirectory = AppearanceTemplateList::getFileSelectionFilter();
	char const * const appearanceTitle = "Select appearance template";
	DataEncoder environmentTemplate;
	environmentTemplate.setFileName(cms_appearanceField, appearanceTitle, appearanceDirectory.c_str(), CrcString(), false);
	std::vector<DataEncoder> environment;
	for (EnvironmentObject const & object : m_data.environmentObjects)
	{
		DataEncoder & element = environment.emplace_back();
		element.setFileName(cms_appearanceField, appearanceTitle, appearanceDirectory.c_str(), object.appearanceTemplateName, false);
		element.setVector("Position", object.position);
		element.setFloat("Yaw", object.yaw * cms_radiansToDegrees);
		element.setFloat("Pitch", object.pitch * cms_radiansToDegrees);
		element.setFloat("Roll", object.roll * cms_radiansToDegrees);
	}
	encoder.setList("Environment Objects", environmentTemplate, environment);

	encoder.setStringSelectionList("Starting Zone Flags", "Zone Flag", ZoneFlagTable::getZoneFlags(), m_data.startingZoneFlags);

	// The three light values form one sub-encoder, which decodeData reads back only when present.
	DataEncoder light;
	light.setFloat("Light Intensity", m_data.playerLight.lightIntensity);
	light.setFloat("Max Light Radius", m_data.playerLight.maxLightRadius);
	light.setFloat("Fade Light Radius", m_data.playerLight.fadeLightRadius);
	encoder.setSubEncoder("Player Light", light);
}

void DungeonTemplate::decodeData(DataEncoder const & encoder)
{
	// Each getter leaves its field unchanged when the encoder lacks it, so a partial encoder
	// changes only the values it holds.
	encoder.getFloat("Player Start Radius", m_data.defaultSpawnLocation.startRadius);
	decodeAngle(encoder, cms_playerYawField, m_data.defaultSpawnLocation.playerYaw);
	decodeAngle(encoder, cms_cameraYawField, m_data.defaultSpawnLocation.cameraYaw);
	encoder.getStringSelection("Dungeon Style", m_data.dungeonStyle);
	encoder.getInteger("Width", m_data.width);
	encoder.getInteger("Height", m_data.height);
	encoder.getColor("Clear Color", m_data.clearColor);
	m_data.fog.decodeData(encoder);
	encoder.getColor("Map Color", m_data.mapColor);
	encoder.getFileName("Shadow Blob Shader", m_data.shadowBlobShader);
	// An empty file name clears the attached template; an absent field keeps it.
	decodeObjectTemplate(encoder, "Camera Attached Object", m_data.cameraAttachedObjectTemplate);
	decodeObjectTemplate(encoder, "Player Attached Object", m_data.playerAttachedObjectTemplate);

	// Like the other lists, an absent list leaves the locations: reading an encoder without it
	// must not erase them.
	std::vector<PlayerSpawnLocation> locations;
	if (decodeSpawnLocations(encoder, locations))
		m_data.playerSpawnLocations = std::move(locations);

	std::vector<DataEncoder> elements;
	// A present Teams list replaces all teams. Elements with no team selected are gathered under
	// the empty name.
	if (encoder.getList("Teams", elements))
	{
		// Elements of one name merge into one team.
		std::map<CrcString, std::vector<PlayerSpawnLocation>> teams;
		for (DataEncoder const & element : elements)
		{
			CrcString name;
			element.getStringSelection(cms_teamNameField, name);
			decodeSpawnLocations(element, teams[name]);
		}
		m_data.teams = std::move(teams);
	}

	// A present list replaces all categories. Elements without a category selected go under the
	// empty category.
	if (encoder.getList("Loot Categories", elements))
	{
		// A later element of one category wins.
		std::map<CrcString, CrcString> lootCategories;
		for (DataEncoder const & element : elements)
		{
			CrcString category;
			CrcString table;
			element.getStringSelection(cms_lootCategoryField, category);
			element.getFileName(cms_levelLootTableField, table);
			lootCategories[category] = table;
		}
		m_data.lootCategories = std::move(lootCategories);
	}

	// Elements without an appearance are dropped, so a blank row is not kept as an object. A
	// missing position or angle keeps the EnvironmentObject default.
	if (encoder.getList("Environment Objects", elements))
	{
		std::vector<EnvironmentObject> environment;
		for (DataEncoder const & element : elements)
		{
			CrcString appearance;
			if (!element.getFileName(cms_appearanceField, appearance) || appearance.isEmpty())
				continue;
			EnvironmentObject & object = environment.emplace_back();
			object.appearanceTemplateName = appearance;
			element.getVector("Position", object.position);
			decodeAngle(element, "Yaw", object.yaw);
			decodeAngle(element, "Pitch", object.pitch);
			decodeAngle(element, "Roll", object.roll);
		}
		m_data.environmentObjects = std::move(environment);
	}

	// An absent list leaves the flags, as it leaves the spawn locations.
	std::vector<CrcString> zoneFlags;
	if (encoder.getStringSelectionList("Starting Zone Flags", "Zone Flag", zoneFlags))
		m_data.startingZoneFlags = std::move(zoneFlags);

	DataEncoder light;
	// Each light value changes only when both the sub-encoder and that field are present.
	if (encoder.getSubEncoder("Player Light", light))
	{
		light.getFloat("Light Intensity", m_data.playerLight.lightIntensity);
		light.getFloat("Max Light Radius", m_data.playerLight.maxLightRadius);
		light.getFloat("Fade Light Radius", m_data.playerLight.fadeLightRadius);
	}
}

// ----------------------------------------------------------------------
// Read access

DungeonTemplate::PlayerSpawnLocation const & DungeonTemplate::findPlayerSpawnLocation(uint32 const nameCrc) const
{
	// A CRC of 0 means no name was asked for, and the default location is returned. Otherwise the
	// main list is searched first, then the teams in map order of team name; the first match wins.
	// An unknown CRC also falls back to the default.
	if (nameCrc != 0)
	{
		for (PlayerSpawnLocation const & location : m_data.playerSpawnLocations)
			if (location.name.getCrc() == nameCrc)
				return location;
		for (auto const & [team, locations] : m_data.teams)
			for (PlayerSpawnLocation const & location : locations)
				if (location.name.getCrc() == nameCrc)
					return location;
	}
	return m_data.defaultSpawnLocation;
}

DungeonTemplate::PlayerSpawnLocation const & DungeonTemplate::getDefaultPlayerSpawnLocation() const { return m_data.defaultSpawnLocation; }
std::vector<DungeonTemplate::PlayerSpawnLocation> const & DungeonTemplate::getPlayerSpawnLocations() const { return m_data.playerSpawnLocations; }
std::map<CrcString, std::vector<DungeonTemplate::PlayerSpawnLocation>> const & DungeonTemplate::getTeams() const { return m_data.teams; }
CrcString const & DungeonTemplate::getDungeonStyle() const { return m_data.dungeonStyle; }
int32 DungeonTemplate::getWidth() const { return m_data.width; }
int32 DungeonTemplate::getHeight() const { return m_data.height; }
PackedArgb const & DungeonTemplate::getClearColor() const { return m_data.clearColor; }
PackedArgb const & DungeonTemplate::getMapColor() const { return m_data.mapColor; }
Fog const & DungeonTemplate::getFog() const { return m_data.fog; }
CrcString const & DungeonTemplate::getShadowBlobShader() const { return m_data.shadowBlobShader; }
std::vector<std::shared_ptr<DungeonTemplate::Piece>> const & DungeonTemplate::getPieces() const { return m_data.pieces; }

// Null when no collision template is held; otherwise whatever the collision template hands out.
std::shared_ptr<Collision> DungeonTemplate::getCollision() const
{
	return m_data.collisionTemplate ? m_data.collisionTemplate->getCollision() : std::shared_ptr<Collision>();
}

std::shared_ptr<CollisionTemplate> const & DungeonTemplate::getCollisionTemplate() const { return m_data.collisionTemplate; }
std::map<CrcString, CrcString> const & DungeonTemplate::getLootCategories() const { return m_data.lootCategories; }
std::vector<DungeonTemplate::EnvironmentObject> const & DungeonTemplate::getEnvironmentObjects() const { return m_data.environmentObjects; }
std::shared_ptr<ObjectTemplate const> const & DungeonTemplate::getCameraAttachedObjectTemplate() const { return m_data.cameraAttachedObjectTemplate; }
std::shared_ptr<ObjectTemplate const> const & DungeonTemplate::getPlayerAttachedObjectTemplate() const { return m_data.playerAttachedObjectTemplate; }
std::vector<CrcString> const & DungeonTemplate::getStartingZoneFlags() const { return m_data.startingZoneFlags; }
DungeonTemplate::QuestPositions const & DungeonTemplate::getQuestOfferPositions() const { return m_data.questOfferPositions; }
DungeonTemplate::QuestPositions const & DungeonTemplate::getQuestCompletionPositions() const { return m_data.questCompletionPositions; }
// Set only by load; addPiece and decodeData do not update it.
bool DungeonTemplate::arePiecesFreeOfStaticCollision() const { return m_data.piecesFreeOfStaticCollision; }
DungeonTemplate::PlayerLight const & DungeonTemplate::getPlayerLight() const { return m_data.playerLight; }

// Looks up by quest CRC; see findQuestPosition.
bool DungeonTemplate::findQuestOfferPosition(uint32 const questCrc, Vector & position) const
{
	return findQuestPosition(m_data.questOfferPositions, questCrc, position);
}

bool DungeonTemplate::findQuestCompletionPosition(uint32 const questCrc, Vector & position) const
{
	return findQuestPosition(m_data.questCompletionPositions, questCrc, position);
}

// ----------------------------------------------------------------------
// Creating objects

void DungeonTemplate::createPieceObjects(std::vector<std::shared_ptr<Object>> & objects) const
{
	// The index is kept only for the warning. Pieces without a template are skipped, so objects
	// can end up shorter than the piece list and positions in the two need not line up.
	for (size_t index = 0; index < m_data.pieces.size(); ++index)
	{
		Piece const & piece = *m_data.pieces[index];
		if (!piece.objectTemplate)
		{
			WARNING(true, ("DungeonTemplate::createPieceObjects: %s: piece %d names no object template; no object is made for it", getName().getString(), static_cast<int>(index)));
			continue;
		}
		// Same placement as pieceTransform: (x, 0, y) and a whole number of quarter turns.
		std::shared_ptr<Object> const object = piece.objectTemplate->createObject();
		object->setPosition_p(Vector(piece.x, 0.0f, piece.y));
		object->yaw_o(static_cast<float>(piece.rotation) * cms_quarterTurn);
		objects.push_back(object);
	}
}

void DungeonTemplate::createEnvironmentObjects(std::vector<std::shared_ptr<Object>> & objects) const
{
	for (EnvironmentObject const & environment : m_data.environmentObjects)
	{
		// A plain object with only an appearance. Angles are applied in yaw, pitch, roll order;
		// changing that order changes the resulting orientation.
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		object->setAppearance(AppearanceTemplateList::createAppearance(environment.appearanceTemplateName, object.get()));
		object->setPosition_p(environment.position);
		object->yaw_o(environment.yaw);
		object->pitch_o(environment.pitch);
		object->roll_o(environment.roll);
		objects.push_back(object);
	}
}

std::shared_ptr<Object> DungeonTemplate::createCameraAttachedObject() const
{
	// Null when no camera-attached template is set.
	return m_data.cameraAttachedObjectTemplate ? m_data.cameraAttachedObjectTemplate->createObject() : std::shared_ptr<Object>();
}

std::shared_ptr<Object> DungeonTemplate::createPlayerAttachedObject() const
{
	// Null when no player-attached template is set.
	return m_data.playerAttachedObjectTemplate ? m_data.playerAttachedObjectTemplate->createObject() : std::shared_ptr<Object>();
}

// ----------------------------------------------------------------------
// Walking the object templates

std::vector<DungeonTemplate::WalkEntry> DungeonTemplate::walkObjectTemplates(WalkFilter const & filter) const
{
	// Walks this dungeon's own pieces.
	return walkObjectTemplates(m_data.pieces, filter);
}

// Static so that rebuildQuestPositions can walk a Data not yet installed in m_data, as during
// load. One Walk serves all pieces, so the visit cap and the entries span the whole dungeon, and
// entries appear in piece order.
std::vector<DungeonTemplate::WalkEntry> DungeonTemplate::walkObjectTemplates(std::vector<std::shared_ptr<Piece>> const & pieces, WalkFilter const & filter)
{
	std::vector<WalkEntry> entries;
	Walk walk(filter, entries);
	for (std::shared_ptr<Piece> const & piece : pieces)
		walk.walk(*piece, piece->objectTemplate, pieceTransform(*piece));
	return entries;
}

// Quest providers are recorded, and their children are still walked. A spawner whose first flag is
// false stops the walk, so neither its children nor its spawn list are searched. Every other
// template descends.
DungeonTemplate::WalkChoice DungeonTemplate::selectQuestProviders(ObjectTemplate const & objectTemplate)
{
	if (objectTemplate.hasBasePropertyTag(QuestProviderPropertyTemplate::cms_tag))
		return WalkChoice::Record;
	std::shared_ptr<SpawnerPropertyTemplate const> const spawner = findSpawner(objectTemplate);
	if (spawner && !spawner->getFirstFlag())
		return WalkChoice::Stop;
	return WalkChoice::Descend;
}

// A fresh set per call keeps each piece's search independent of the others.
bool DungeonTemplate::hasStaticCollision(ObjectTemplate const * const objectTemplate)
{
	std::set<ObjectTemplate const *> asked;
	return findStaticCollision(objectTemplate, asked);
}

// Offered groups are left out; a quest met again takes the later place.
void DungeonTemplate::rebuildQuestPositions(Data & data)
{
	// Cleared first, so quests no longer provided by any piece disappear.
	data.questOfferPositions.clear();
	data.questCompletionPositions.clear();
	// Uses the static walk on data.pieces, which load passes before m_data holds them.
	for (WalkEntry const & entry : walkObjectTemplates(data.pieces, &DungeonTemplate::selectQuestProviders))
	{
		std::shared_ptr<QuestProviderPropertyTemplate const> const provider = findBaseProperty<QuestProviderPropertyTemplate>(*entry.objectTemplate, QuestProviderPropertyTemplate::cms_tag);
		if (!provider)
			continue;
		// The position comes from the walk transform, in dungeon space. For example, a provider
		// with no offset on a piece at x 10, y 4 and rotation 0 lands at (10, 0, 4).
		Vector const & position = entry.transform.getPosition();
		QuestProviderPropertyTemplate::QuestTemplates const & quests = provider->getQuestTemplates();
		for (CrcString const & quest : quests.offeredQuests)
			data.questOfferPositions[quest] = position;
		// Completions are keyed by the first name of each pair only.
		for (std::pair<CrcString, CrcString> const & completed : quests.completedQuests)
			data.questCompletionPositions[completed.first] = position;
	}
}

// ----------------------------------------------------------------------
// Validation

namespace DungeonTemplateValidationNamespace
{
	// Tags looked up with getPropertyTemplate here, rather than as base property tags.
	Tag const cs_motionTag = makeTag("CMOT");
	Tag const cs_lootCategoryTag = makeTag("LCAT");

	// The start-area offset goes to findSegmentsNear. The default radius applies to mobiles
	// without a motion property, and the path length bounds each reachability query.
	float const cs_startAreaOffset = 0.4f;
	float const cs_defaultMobileRadius = 0.4f;
	float const cs_maximumPathLength = 10000.0f;
	// 2π as a 32-bit float: a yaw beyond it is a mistake of the editor.
	float const cs_wholeTurn = 6.2831855f;
	char const * const cs_spawnedPrefix = "object/spawned/";

	// The spawn area's three checks; a location with no start area gets none.
	void checkSpawnLocation(DungeonTemplate::PlayerSpawnLocation const & location, Collision const & collision, char const * const group)
	{
		// A start radius that is zero, negative or NaN skips all three checks, the yaw checks
		// included.
		if (!(location.startRadius > 0.0f))
			return;
		char const * const shown = location.name.isEmpty() ? "default" : location.name.getString();
		std::vector<Vector2d> near;
		// Any collision segment found near the start area counts as an overlap.
		collision.findSegmentsNear(Vector2d(location.x, location.y), near, cs_startAreaOffset, location.startRadius);
		WARNING(!near.empty(), ("player start area %s|%s overlaps collision", group, shown));
		// Each yaw is compared by magnitude, so 7 radians warns and -6 does not.
		WARNING(std::fabs(location.playerYaw) > cs_wholeTurn, ("player spawn location %s|%s has bad player yaw", group, shown));
		WARNING(std::fabs(location.cameraYaw) > cs_wholeTurn, ("player spawn location %s|%s has bad camera yaw", group, shown));
	}

	// A template counts as mobile when it holds any of the property tags the game config lists for
	// dungeon objects.
	bool isMobile(ObjectTemplate const & objectTemplate)
	{
		for (Tag const tag : SharedGameConfig::getDungeonObjectPropertyTags())
			if (objectTemplate.getPropertyTemplate(tag))
				return true;
		return false;
	}

	float getMobileRadius(ObjectTemplate const & objectTemplate)
	{
		// Uses the motion property's collision radius when present, else the default.
		std::shared_ptr<MotionPropertyTemplate const> const motion = std::dynamic_pointer_cast<MotionPropertyTemplate const>(objectTemplate.getPropertyTemplate(cs_motionTag));
		return motion ? motion->getCollisionRadius() : cs_defaultMobileRadius;
	}

	// The spawned-object check: names under "object/spawned/", spawners below client-only
	// children, and loot categories outside a spawn list. The path guards against a template
	// that reaches itself, and the count bounds templates shared by many children.
	class SpawnedObjectCheck
	{
	public:
		// One instance serves all pieces, so the visit cap and the path span the whole check.
		explicit SpawnedObjectCheck(DungeonTemplate const & dungeon) : m_dungeon(dungeon), m_path(), m_visits(0) {}

		void check(ObjectTemplate const * const objectTemplate, std::string const & pathSoFar, bool const clientOnly)
		{
			// Unlike Walk, a template that reaches itself is passed over without a warning.
			if (!objectTemplate || m_visits >= cs_maximumVisits || std::find(m_path.begin(), m_path.end(), objectTemplate) != m_path.end())
				return;
			++m_visits;
			char const * const dungeonName = m_dungeon.getName().getString();
			// Builds "a -> b -> c" from the piece down to this template, for use in the messages.
			std::string const path = pathSoFar.empty() ? objectTemplate->getName().getStdString() : pathSoFar + " -> " + objectTemplate->getName().getString();
			WARNING(objectTemplate->getName().getStdString().starts_with(cs_spawnedPrefix), ("Dungeon template '%s' references spawned object '%s'", dungeonName, path.c_str()));
			if (std::shared_ptr<SpawnerPropertyTemplate const> const spawner = std::dynamic_pointer_cast<SpawnerPropertyTemplate const>(objectTemplate->getPropertyTemplate(SpawnerPropertyTemplate::cms_tag)))
			{
				// clientOnly is inherited: once any child link above is client-only, every
				// template below counts as client-only.
				WARNING(clientOnly, ("Dungeon template '%s' references client only spawner '%s'", dungeonName, path.c_str()));
				for (std::shared_ptr<SpawnDataTemplate::SpawnEntry const> const & entry : spawner->getSpawnList())
				{
					// Each spawned template's loot category must be a key in the dungeon's loot
					// categories. An empty category is ignored.
					if (!entry || !entry->objectTemplate)
						continue;
					std::shared_ptr<LootCategoryPropertyTemplate const> const loot = std::dynamic_pointer_cast<LootCategoryPropertyTemplate const>(entry->objectTemplate->getPropertyTemplate(cs_lootCategoryTag));
					if (loot && !loot->getLootCategory().isEmpty() && m_dungeon.getLootCategories().count(loot->getLootCategory()) == 0)
						WARNING(true, ("Dungeon template '%s' does not specify loot for category '%s' used by '%s'", dungeonName, loot->getLootCategory().getString(),
							(path + " -> " + entry->objectTemplate->getName().getString()).c_str()));
				}
			}
			// Any template reached here, spawners included, is one placed rather than spawned, so
			// a loot category property on it warns.
			WARNING(objectTemplate->getPropertyTemplate(cs_lootCategoryTag) != nullptr, ("Dungeon template '%s' references non-spawned object with loot category property '%s'", dungeonName, path.c_str()));
			m_path.push_back(objectTemplate);
			// Only children are descended here; spawn lists are checked one level deep above and
			// not followed further.
			for (int index = 0; index < objectTemplate->getNumberOfChildObjects(); ++index)
			{
				ObjectTemplate::ChildObjectData const & child = objectTemplate->getChildObject(index);
				check(child.getObjectTemplate().get(), path, clientOnly || child.isClientOnly());
			}
			m_path.pop_back();
		}

	private:
		// Bound on templates checked per instance, like cms_maximumWalkVisits.
		static int const cs_maximumVisits = 65536;

		DungeonTemplate const & m_dungeon;
		std::vector<ObjectTemplate const *> m_path;
		int m_visits;
	};

	// Maps a quest to the names of the object templates that provide it, one entry per provider
	// found.
	typedef std::map<CrcString, std::vector<CrcString>> QuestObjects;

	void warnQuestsOfManyObjects(char const * const dungeonName, QuestObjects const & quests, char const * const verb)
	{
		for (auto const & [quest, objects] : quests)
		{
			// A quest tied to a single object is fine; only quests with two or more objects warn,
			// and each object is then listed.
			if (objects.size() <= 1)
				continue;
			WARNING(true, ("In dungeon %s, quest %s is %s by multiple objects:", dungeonName, quest.getString(), verb));
			for (CrcString const & object : objects)
				WARNING(true, ("%s", object.getString()));
		}
	}
}

void DungeonTemplate::validate() const
{
	using namespace DungeonTemplateValidationNamespace;
	CrcString const & name = getName();
	char const * const dungeonName = name.getString();

	// Checks 1 to 8 need the collision itself: a collision template holding none skips them.
	std::shared_ptr<Collision> const held = getCollision();
	// The spawned-object, loot, zone-flag, environment, quest and light checks below run whether
	// or not collision is held.
	if (held)
	{
		// Pieces with walls of their own are checked against a copy, so that the held
		// collision stays as the zone gets it.
		std::shared_ptr<Collision> const collision = m_data.piecesFreeOfStaticCollision ? held : held->clone();

		// The default location is reported under the group "default".
		checkSpawnLocation(m_data.defaultSpawnLocation, *collision, "default");
		for (PlayerSpawnLocation const & location : m_data.playerSpawnLocations)
			checkSpawnLocation(location, *collision, location.name.getString());

		// The CRC is compared first, then the full string, so a CRC collision does not count as a
		// match.
		CrcString const & checkpoint = DungeonTable::getDungeonByName(name).getCheckpointSpawnLocation();
		if (!checkpoint.isEmpty())
		{
			bool const found = std::any_of(m_data.playerSpawnLocations.begin(), m_data.playerSpawnLocations.end(), [&checkpoint](PlayerSpawnLocation const & location) {
				return location.name.getCrc() == checkpoint.getCrc() && location.name.getStdString() == checkpoint.getStdString();
			});
			WARNING(!found, ("DungeonTable entry for %s has checkpoint spawn location %s which does not exist in that dungeon.", dungeonName, checkpoint.getString()));
		}

		for (auto const & [team, locations] : m_data.teams)
			for (PlayerSpawnLocation const & location : locations)
				checkSpawnLocation(location, *collision, team.getString());

		// Records every template carrying a collision edge and descends through all templates,
		// recorded ones included.
		std::vector<WalkEntry> const edges = walkObjectTemplates([](ObjectTemplate const & objectTemplate) {
			return objectTemplate.hasBasePropertyTag(cms_collisionEdgeTag) ? WalkChoice::Record : WalkChoice::Descend;
		});
		for (WalkEntry const & entry : edges)
		{
			std::shared_ptr<CollisionEdgePropertyTemplate const> const edge = std::dynamic_pointer_cast<CollisionEdgePropertyTemplate const>(entry.objectTemplate->getPropertyTemplate(cms_collisionEdgeTag));
			if (!edge)
				continue;
			// Edge end points come from the walk transform in dungeon space and are tested against
			// the copy.
			std::pair<Vector2d, Vector2d> const ends = edge->getEndPoints(entry.transform);
			WARNING(!collision->canPlaceDoubleEdge(ends.first, ends.second, edge->getCornerTolerance()),
				("Dungeon %s contains object template %s with an invalid collision edge between (%f, %f) and (%f, %f)", dungeonName, entry.objectTemplate->getName().getString(),
					ends.first.x, ends.first.y, ends.second.x, ends.second.y));
		}

		// Validated on the held collision, not the copy.
		held->validate();

		// Reachable from a spawn location when the path there and back is under the limit.
		std::vector<PlayerSpawnLocation const *> spawnLocations{&m_data.defaultSpawnLocation};
		// Pointers into m_data's vectors stay valid because nothing in validate changes them.
		for (PlayerSpawnLocation const & location : m_data.playerSpawnLocations)
			spawnLocations.push_back(&location);
		for (auto const & [team, locations] : m_data.teams)
			for (PlayerSpawnLocation const & location : locations)
				spawnLocations.push_back(&location);
		std::vector<WalkEntry> const mobiles = walkObjectTemplates([](ObjectTemplate const & objectTemplate) {
			return isMobile(objectTemplate) ? WalkChoice::Record : WalkChoice::Descend;
		});
		for (WalkEntry const & entry : mobiles)
		{
			// The radius of the mobile is passed to both path queries.
			float const radius = getMobileRadius(*entry.objectTemplate);
			Vector const & position = entry.transform.getPosition();
			// World x and z map to the 2D x and y that spawn locations use.
			Vector2d const at(position.x, position.z);
			bool const reachable = std::any_of(spawnLocations.begin(), spawnLocations.end(), [&](PlayerSpawnLocation const * const location) {
				Vector2d const spawn(location->x, location->y);
				// A mobile passes when, for any one spawn location, both the path there and the
				// path back lie within the limit. Missing either direction at every location
				// warns.
				return held->isWithinPathDistance(at, spawn, radius, cs_maximumPathLength) && held->isWithinPathDistance(spawn, at, radius, cs_maximumPathLength);
			});
			WARNING(!reachable, ("Dungeon %s contains piece {%s @ <%f, %f>} with mobile %s which spawns at an unreachable location", dungeonName, fetchName(entry.piece->objectTemplate).getString(),
				entry.piece->x, entry.piece->y, entry.objectTemplate->getName().getString()));
		}
	}

	// Each piece starts with an empty path and client-only set to false.
	SpawnedObjectCheck spawned(*this);
	for (std::shared_ptr<Piece> const & piece : m_data.pieces)
		spawned.check(piece->objectTemplate.get(), std::string(), false);

	// Loot categories: known names, and no item a player could not trade away among what their
	// level loot tables can drop, virtual items aside.
	for (auto const & [category, levelLootTableName] : m_data.lootCategories)
	{
		// Checks the category name against the loot category table for this dungeon.
		LootCategoryTable::validate(category, name);
		if (levelLootTableName.isEmpty())
			continue;
		// A missing file warns, but the fetch is still attempted; a null result skips the table
		// checks.
		WARNING(!FileSystem::exists(levelLootTableName, true), ("%s loot category %s missing levelloottable '%s'", dungeonName, category.getString(), levelLootTableName.getString()));
		std::shared_ptr<LevelLootTable const> const levelLootTable = LevelLootTableList::fetch(levelLootTableName);
		if (!levelLootTable)
			continue;
		std::vector<CrcString> tableNames;
		levelLootTable->getLootTableNames(tableNames);
		for (CrcString const & tableName : tableNames)
		{
			std::shared_ptr<LootTable const> const table = LootTableList::fetch(tableName);
			if (!table)
				continue;
			// Items that are tradable or virtual pass. Only items that are neither warn.
			for (LootTable::ItemList const & list : table->getData().itemLists)
				for (std::shared_ptr<ItemTemplate const> const & item : list.items)
					WARNING(item && !item->isTradable() && !ItemTemplateList::isVirtualItem(item->getResourceName()),
						("%s: dungeon has loot category %s which contains loot table %s, which contains untradable nonvirtual item %s", dungeonName, category.getString(), tableName.getString(),
							item->getResourceName().getString()));
		}
	}

	// Each starting zone flag is checked against the zone flag table.
	for (CrcString const & flag : m_data.startingZoneFlags)
		ZoneFlagTable::validateZoneFlag(name, flag);

	for (EnvironmentObject const & environment : m_data.environmentObjects)
		FileResourceExistsValidator::validate(environment.appearanceTemplateName, name);

	QuestObjects granting;
	QuestObjects completing;
	for (WalkEntry const & entry : walkObjectTemplates(&DungeonTemplate::selectQuestProviders))
	{
		// Unlike rebuildQuestPositions, this uses getPropertyTemplate rather than the base
		// property lookup. Recorded templates without a provider of that type are skipped.
		std::shared_ptr<QuestProviderPropertyTemplate const> const provider = std::dynamic_pointer_cast<QuestProviderPropertyTemplate const>(entry.objectTemplate->getPropertyTemplate(QuestProviderPropertyTemplate::cms_tag));
		if (!provider)
			continue;
		QuestProviderPropertyTemplate::QuestTemplates const & quests = provider->getQuestTemplates();
		for (CrcString const & quest : quests.offeredQuests)
			granting[quest].push_back(entry.objectTemplate->getName());
		for (std::pair<CrcString, CrcString> const & completed : quests.completedQuests)
			completing[completed.first].push_back(entry.objectTemplate->getName());
	}
	warnQuestsOfManyObjects(dungeonName, granting, "granted");
	warnQuestsOfManyObjects(dungeonName, completing, "completed");

	PlayerLight const & light = m_data.playerLight;
	// The checks are written as negations so that NaN warns too. Intensity must be strictly
	// positive, while both radii may be zero.
	WARNING(!(light.lightIntensity > 0.0f), ("Dungeon %s specifies player light with light intensity (%f) <= 0", dungeonName, light.lightIntensity));
	WARNING(!(light.maxLightRadius >= 0.0f), ("Dungeon %s specifies player light with max light radius (%f) < 0", dungeonName, light.maxLightRadius));
	WARNING(!(light.fadeLightRadius >= 0.0f), ("Dungeon %s specifies player light with fade light radius (%f) < 0", dungeonName, light.fadeLightRadius));
}
