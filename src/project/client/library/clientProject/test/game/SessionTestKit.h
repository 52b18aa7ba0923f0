#ifndef INCLUDED_SessionTestKit_H
#define INCLUDED_SessionTestKit_H

// A session model over a data kit of object templates whose properties stand for the client
// properties the model looks for (but the player property, which is the real one), the zone
// handlers, and fakes of the model's collaborators. Shared by the tests, the benchmark and
// the fuzz target of the session model.

#include "shared/game/DynamicData.h"
#include "shared/game/SocialManager.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/game/SessionEvents.h"
#include "shared/inventory/ClientInventoryProperty.h"
#include "shared/inventory/ClientInventoryPropertyTemplate.h"
#include "shared/network/GameConnection.h"
#include "shared/network/ZoneConnection.h"
#include "shared/property/ClientDeathEffectPropertyTemplate.h"
#include "shared/setup/SetupClientProject.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/advancement/AdvancementTableList.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/InventoryPropertyTemplate.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/PlayerPropertyTemplate.h"
#include "shared/player/skill/SkillList.h"
#include "shared/property/DeathEffectPropertyTemplate.h"

#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/message/CreateObjectMessage.h"
#include "shared/message/DungeonAccessMessages.h"
#include "shared/message/MessageHandler.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageValidator.h"
#include "shared/message/SocialMessages.h"
#include "shared/message/ZoneMessages.h"
#include "shared/object/Object.h"
#include "shared/property/Property.h"
#include "shared/property/PropertyTemplate.h"
#include "shared/property/PropertyTemplateList.h"

#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/AbilityEffectFile.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/ItemTemplateFile.h"
#include "testSupport/PlayerBaselines.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/WireBytes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SessionTestKitNamespace
{
	// ------------------------------------------------------------------
	// Property kinds: form <tag> > chunk "DATA" > int32 (unused). Each property is found under
	// the CRC-32C of its class name and reads one uint32 from the baselines.

	struct PropertyKind
	{
		char const * tag;
		char const * className;
	};

	inline std::vector<PropertyKind> const & getPropertyKinds()
	{
		static std::vector<PropertyKind> const kinds = {
			{"MOTN", "MotionProperty"},
			{"IFPL", "IntendedForPlayerProperty"},
			{"AIPR", "AiProperty"},
			{"VALU", "ValueProperty"},
			{"CDAT", "ClientDataProperty"},
			{"SPAW", "SpawnerProperty"},
			{"ALTR", "AlteringProperty"},
			{"TARP", "TargetAreaProperty"},
			{"USAP", "UsableProperty"},
		};
		return kinds;
	}

	class KitProperty : public Property
	{
	public:
		KitProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
			Property(owner, propertyTemplate),
			m_propertyId(Crc::calculate(getPropertyName()))
		{
			subscribeToBaselines();
		}

		~KitProperty() override { unsubscribeFromBaselines(); }

		// Kept, as a real property keeps its class's id.
		uint32 getPropertyId() const override { return m_propertyId; }
		char const * getPropertyName() const override { return getPropertyTemplate()->getClassName(); }
		bool isPropertyId(uint32 const propertyId) const override { return propertyId == m_propertyId; }
		// Only the altering kind wants a call every frame.
		bool needsAlter() const override { return std::string_view(getPropertyName()) == "AlteringProperty"; }
		void unpackBaselines(MessageReader & reader) override { reader >> value; }

		uint32 value = 0;

	private:
		uint32 const m_propertyId;
	};

	class KitPropertyTemplate : public PropertyTemplate
	{
	public:
		KitPropertyTemplate(CrcString const & fileName, PropertyKind const & kind) : PropertyTemplate(fileName), m_kind(kind) {}

		Tag getBasePropertyTag() const override { return tagFromText(m_kind.tag); }
		Tag getTag() const override { return tagFromText(m_kind.tag); }
		char const * getClassName() const override { return m_kind.className; }
		std::shared_ptr<Property> createProperty(Object & owner) const override
		{
			return std::shared_ptr<Property>(new KitProperty(owner, std::static_pointer_cast<PropertyTemplate const>(shared_from_this())));
		}
		void save(DataFileWriteInterface & writer) const override
		{
			writer.insertForm(getTag());
			writer.insertChunk(makeTag("DATA"));
			writer.writeInt32(0, "value");
			writer.exitChunk();
			writer.exitForm();
		}

	private:
		PropertyKind const & m_kind;
	};

	template <size_t INDEX>
	std::shared_ptr<PropertyTemplate> createKitTemplate(CrcString const & fileName, DataFileReadInterface & reader)
	{
		PropertyKind const & kind = getPropertyKinds()[INDEX];
		reader.enterForm(tagFromText(kind.tag));
		reader.enterChunk(makeTag("DATA"));
		reader.readInt32();
		reader.exitChunk();
		reader.exitForm();
		return std::make_shared<KitPropertyTemplate>(fileName, kind);
	}

	template <size_t... INDICES>
	void bindKinds(std::index_sequence<INDICES...>)
	{
		(PropertyTemplateList::assignBinding(tagFromText(getPropertyKinds()[INDICES].tag), getPropertyKinds()[INDICES].className, nullptr, createKitTemplate<INDICES>, false), ...);
	}

	// Once per engine: a second caller (another benchmark of the same program) finds them bound.
	// The inventory is the game library's own property, read from its template file; the death
	// effect the client's own template, bound over the game library's as the set-up binds it.
	inline void bindPropertyKinds()
	{
		if (PropertyTemplateList::getClassNames().count(tagFromText(getPropertyKinds()[0].tag)) == 0)
		{
			bindKinds(std::make_index_sequence<9>());
			InventoryPropertyTemplate::install();
			ClientInventoryPropertyTemplate::install();
			DeathEffectPropertyTemplate::install();
			ClientDeathEffectPropertyTemplate::install();
		}
	}

	// An item template of that display name written into the kit and fetched through the list.
	inline std::shared_ptr<ItemTemplate const> writeItemTemplate(TestDataKit const & kit, char const * const fileName, std::string const & name)
	{
		ItemTemplateFile file;
		file.name = name;
		kit.writeFile(fileName, file.tree().toIff());
		return ItemTemplateList::fetch(CrcString(fileName));
	}

	// An object template with the properties of those tags, in order; an entry holding a '/'
	// names a property template file instead.
	inline std::string objectTemplateFile(std::vector<char const *> const & tags)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP");
		for (char const * const tag : tags)
			if (std::string_view(tag).find('/') != std::string_view::npos)
				tree.form("NAME").chunk("DATA").str(tag).end().end();
			else
				tree.form(tag).chunk("DATA").i32(0, "value").end().end();
		tree.end().end().end();
		return tree.toIff();
	}

	// An object template that moves and carries an inventory of the default inventory
	// template, written into the kit with that template.
	inline void writeDressedTemplate(TestDataKit const & kit, char const * const fileName)
	{
		kit.writeFile(SharedGameKitFiles::cms_inventoryTemplateName, SharedGameKitFiles::makeInventoryTemplate());
		kit.writeFile(fileName, objectTemplateFile({"MOTN", SharedGameKitFiles::cms_inventoryTemplateName}));
	}

	// A death-effect template's file: FORM "DFXP" > CHUNK "0000", per entry float weight, float
	// delay, int8 sink, string effect template.
	struct DeathEffectEntry
	{
		float weight;
		float delay;
		bool sink;
		std::string effectTemplate;
	};

	inline std::string deathEffectFile(std::vector<DeathEffectEntry> const & entries)
	{
		DataFileBuilder tree;
		tree.form("DFXP").chunk("0000");
		for (DeathEffectEntry const & entry : entries)
			tree.f32(entry.weight).f32(entry.delay).i8(entry.sink ? 1 : 0).str(entry.effectTemplate);
		tree.end().end();
		return tree.toIff();
	}

	// The dying creature: an AI property and a death effect that leaves it lying for three
	// seconds, not sinking.
	char const * const cs_dyingDeathEffectName = "property/deatheffect/dying.dfx";
	float const cs_dyingDelay = 3.0f;

	inline void writeDyingTemplate(TestDataKit const & kit, char const * const fileName)
	{
		kit.writeFile(cs_dyingDeathEffectName, deathEffectFile({{1.0f, cs_dyingDelay, false, ""}}));
		kit.writeFile(fileName, objectTemplateFile({cs_dyingDeathEffectName, "AIPR"}));
	}

	// The same with the real player template first: without an unarmed ability, over the
	// kit's default advancement table.
	inline std::string playerObjectTemplateFile(std::vector<char const *> const & tags)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP");
		tree.form("PLAY").form("0002").chunk("DATA").str("").str(SharedGameKitFiles::cms_advancementTableName).end().chunk("KILL").end().end().end();
		for (char const * const tag : tags)
			if (std::string_view(tag).find('/') != std::string_view::npos)
				tree.form("NAME").chunk("DATA").str(tag).end().end();
			else
				tree.form(tag).chunk("DATA").i32(0, "value").end().end();
		tree.end().end().end();
		return tree.toIff();
	}

	// The real player property with the game's configuration, character options and
	// advancement tables of the kit, installed and read once per set-up (the exit chain takes
	// them down).
	inline void installPlayerProperty()
	{
		std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
		if (std::find(names.begin(), names.end(), "PlayerPropertyTemplate") != names.end())
			return;
		int const first = ProjectInitializeChain::getNumberOfEntries();
		ProjectInitializeChain::install();
		SharedGameConfig::install();
		CharacterOptionTable::install();
		AdvancementTableList::install();
		AbilityEffectTemplateList::install();
		AbilityTemplateList::install();
		SkillList::install();
		PlayerProperty::install();
		PlayerPropertyTemplate::install();
		for (int i = first; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
			ProjectInitializeChain::runEntry(i);
	}

	// The baselines of a create of a player object template above: the player's block (written
	// by hand, see PlayerBaselines), then 0 for each other property.
	inline std::string playerBaselinesFor(std::vector<char const *> const & tags, PlayerBaselines const & player = PlayerBaselines())
	{
		return player.bytes() + std::string(4 * tags.size(), '\0');
	}

	// Writes a character-creation table of one plain entry per object template, in order, and
	// reads it through the table's entry of the game's chain, putting the chain and the table
	// there first when the set-up has not (the exit chain takes them down).
	// Entries may be given a class name and an icon {class, icon}, in the same order.
	inline void loadCharacterCreationTable(TestDataKit const & kit, std::vector<char const *> const & objectTemplates, std::vector<std::pair<char const *, char const *>> const & classesAndIcons = {})
	{
		DataFileBuilder tree;
		tree.form("CHAR").form("0014");
		for (size_t entry = 0; entry < objectTemplates.size(); ++entry)
		{
			tree.form("CLAS").chunk("DATA").str(objectTemplates[entry]);
			for (int i = 0; i < 4; ++i)
				tree.str("");
			bool const named = entry < classesAndIcons.size();
			tree.str(named ? classesAndIcons[entry].first : "").str(named ? classesAndIcons[entry].second : "");
			tree.i32(0).i32(0).i32(0).end();
			tree.chunk("ITEM").end().form("CUST").end().chunk("QEST").end().chunk("DESC").end();
			tree.end();
		}
		tree.end().end();
		kit.writeFile(CharacterCreationTable::cms_fileName, tree.toIff());

		auto findEntry = [] {
			std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
			return static_cast<int>(std::find(names.begin(), names.end(), "CharacterCreationTable") - names.begin());
		};
		if (findEntry() == ProjectInitializeChain::getNumberOfEntries())
		{
			ProjectInitializeChain::install();
			CharacterCreationTable::install();
		}
		ProjectInitializeChain::runEntry(findEntry());
	}

	inline uint32 propertyValue(Object & object, char const * const className)
	{
		std::shared_ptr<Property> const property = object.getProperty(Crc::calculate(className));
		return property ? static_cast<KitProperty &>(*property).value : 0xFFFFFFFFu;
	}

	// How many subscriptions of the event or query id the owner's context holds.
	inline size_t countSubscriptions(EventContextOwner & owner, uint32 const id)
	{
		EventContext const * const context = owner.getEventContext();
		if (!context)
			return 0;
		size_t count = 0;
		for (EventSubscription const & subscription : context->subscriptions)
			count += subscription.id == id ? 1 : 0;
		return count;
	}

	// Answers "GetAbilityEffectsQuery" on one object, as its ability effect property does: one
	// effect of each category listed.
	class HeldEffectCategories
	{
	public:
		explicit HeldEffectCategories(Object & object) :
			m_object(object)
		{
			GetAbilityEffectsQuery::get().subscribe(m_object, this, &HeldEffectCategories::list);
		}

		~HeldEffectCategories()
		{
			GetAbilityEffectsQuery::get().unsubscribe(m_object, this, &HeldEffectCategories::list);
		}

		HeldEffectCategories(HeldEffectCategories const &) = delete;
		HeldEffectCategories & operator=(HeldEffectCategories const &) = delete;

		std::vector<std::string> categories;

	private:
		bool list(std::vector<std::shared_ptr<AbilityEffect>> & effects)
		{
			for (std::string const & category : categories)
			{
				std::string const name = "abilityeffect/" + category + ".aet";
				AbilityEffectFile file;
				file.category = category;
				effects.push_back(std::make_shared<AbilityEffectTemplate const>(CrcString(name.c_str()), *file.open(name.c_str()))->createAbilityEffect(0));
			}
			return true;
		}

		Object & m_object;
	};

	// ------------------------------------------------------------------
	// Handlers of the tests' own, in place of a zone handler.

	inline MessageValidatorTrue & getKitValidator()
	{
		static MessageValidatorTrue validator;
		return validator;
	}

	// Reads its message and hands it to a function that fires the owner's event.
	template <typename Message>
	class FiringStandInHandler : public MessageHandler
	{
	public:
		typedef void (*Fire)(EventContextOwner & owner, Message const & message);

		explicit FiringStandInHandler(Fire const fire) : MessageHandler("FiringStandInHandler", &getKitValidator()), m_fire(fire) {}

		void handle(NetworkConnection & connection, MessageReader & reader) override
		{
			GameConnection * const game = GameConnection::from(connection);
			Message const message(reader);
			if (game && game->getOwner() && !reader.hasFailed())
				m_fire(*game->getOwner(), message);
		}

	private:
		Fire const m_fire;
	};

	template <typename Message>
	void registerFiring(typename FiringStandInHandler<Message>::Fire const fire)
	{
		MessageHandler::registerHandler(ZoneConnection::getHandlerMap(), Message::getStaticType(), std::make_shared<FiringStandInHandler<Message>>(fire));
	}

	// The zone's handlers that the game's set-up installs (a zone connection registers its own).
	inline void registerZoneHandlers()
	{
		SetupClientProject::installZoneMessageHandlers();
	}

	// ------------------------------------------------------------------

	// The model with the setters of the fields the zone setup and the account handlers set.
	class TestDynamicData : public DynamicData
	{
	public:
		using DynamicData::DynamicData;
		using DynamicData::setPlayerId;
		using DynamicData::setDungeon;
		using DynamicData::setAccountFlags;
		using DynamicData::setPlatinumTotals;
		using DynamicData::setZoneFlags;
		using DynamicData::setCameraPlacement;
		using DynamicData::setMinimapRgb;
		using DynamicData::buildMinimap;
		using DynamicData::revealMinimap;
		using DynamicData::addSystemMessage;
		using DynamicData::setCollision;
		using DynamicData::setChatLimits;
	};
}

#endif
