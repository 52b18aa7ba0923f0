/*
 * Reads a usable property template: its use values and a list of conditions, each with optional
 * effects, prerequisites and actions for the used object and for the user. load maps the version
 * tag to an index and reads the value chunk according to that index. It then reads conditions in
 * the layout getUsableLayout picks, and commits both only after the whole file is read. Condition
 * durations and descriptions are not stored; they come from UsableConditionCategoryTable through
 * each condition's category label. beginUse fires SetUseTimeEvent on the user with that duration,
 * then calls onBeginUse.
 */
#include "shared/usable/UsablePropertyTemplate.h"

#include "shared/conversation/ConversationPropertyTemplate.h"
#include "shared/usable/SetUseTimeEvent.h"
#include "shared/usable/UsableConditionCategoryTable.h"
#include "shared/usable/UsableProperty.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"
#include "shared/property/PropertyTemplateList.h"

#include <iterator>

namespace UsablePropertyTemplateNamespace
{
	Tag const cms_usableDataTag = makeTag("DATA");
	Tag const cms_usableConditionTag = makeTag("UCDA");

	// A tag's index here is the version number the rest of the file works with, from 0 for "0000"
	// to 8 for "0008".
	Tag const cms_usableVersions[] = {
		makeTag("0000"), makeTag("0001"), makeTag("0002"), makeTag("0003"), makeTag("0004"), makeTag("0005"), makeTag("0006"), makeTag("0007"), makeTag("0008")
	};

	// How a version lays out its conditions.
	enum Layout
	{
		// The blocks stand in the version form.
		L_bare,
		// Each condition in a form "UCDA".
		L_form,
		// The same after a chunk "DATA" of a float that is not kept.
		L_formWithFloat,
		// The same, with the begin actions' forms.
		L_formWithBeginActions,
		// The same, the chunk "DATA" holding the category label.
		L_formWithCategory
	};

	// Versions 3 and 4 share a layout; 5 to 8, and any other number, use the category layout.
	Layout getUsableLayout(int const version)
	{
		switch (version)
		{
		case 0: return L_bare;
		case 1: return L_form;
		case 2: return L_formWithFloat;
		case 3:
		case 4: return L_formWithBeginActions;
		default: return L_formWithCategory;
		}
	}

	// -1 for a version this template does not read.
	int findUsableVersion(Tag const tag)
	{
		for (size_t i = 0; i < std::size(cms_usableVersions); ++i)
			if (cms_usableVersions[i] == tag)
				return static_cast<int>(i);
		return -1;
	}

	// An optional chunk: when it is absent, the effect keeps its defaults and false tells the
	// caller that nothing was read.
	bool readUsableEffect(DataFileReadInterface & reader, Tag const tag, UsablePropertyTemplate::EffectData & effect)
	{
		if (!reader.enterChunk(tag, true))
			return false;
		reader.readString(effect.effectTemplate);
		effect.attachToTarget = reader.readBool();
		reader.readString(effect.hardpoint);
		reader.exitChunk();
		return true;
	}

	bool readUsablePrerequisites(DataFileReadInterface & reader, Tag const tag, ObjectPrerequisite::List & prerequisites)
	{
		if (!reader.enterForm(tag, true))
			return false;
		ObjectPrerequisiteFactory::readObjectPrerequisites(prerequisites, reader);
		reader.exitForm();
		return true;
	}

	bool readUsableActions(DataFileReadInterface & reader, Tag const tag, ObjectAction::List & actions)
	{
		if (!reader.enterForm(tag, true))
			return false;
		ObjectActionFactory::readObjectActions(actions, reader);
		reader.exitForm();
		return true;
	}

	// The optional blocks of one condition, each read only when it is next; true when any was.
	bool readConditionBlocks(DataFileReadInterface & reader, bool const withBeginActions, UsablePropertyTemplate::ConditionData & condition)
	{
		// Blocks are tried in this fixed order, each once, so a block that comes after a later one
		// in the file is not read in this pass.
		bool read = false;
		// The call stands before || so that it always runs; with read written first, every block
		// after the first one read would be skipped.
		read = readUsableEffect(reader, makeTag("SBED"), condition.selfBeginEffect) || read;
		read = readUsableEffect(reader, makeTag("UBED"), condition.userBeginEffect) || read;
		read = readUsableEffect(reader, makeTag("SCED"), condition.selfCompleteEffect) || read;
		read = readUsableEffect(reader, makeTag("UCED"), condition.userCompleteEffect) || read;
		read = readUsablePrerequisites(reader, makeTag("SPRQ"), condition.selfPrerequisites) || read;
		read = readUsablePrerequisites(reader, makeTag("UPRQ"), condition.userPrerequisites) || read;
		if (withBeginActions)
		{
			read = readUsableActions(reader, makeTag("SBOA"), condition.selfBeginActions) || read;
			read = readUsableActions(reader, makeTag("UBOA"), condition.userBeginActions) || read;
		}
		read = readUsableActions(reader, makeTag("SACT"), condition.selfActions) || read;
		read = readUsableActions(reader, makeTag("UACT"), condition.userActions) || read;
		return read;
	}

	UsablePropertyTemplate::ConditionData readCondition(DataFileReadInterface & reader, Layout const layout)
	{
		UsablePropertyTemplate::ConditionData condition;
		// Bare conditions have no enclosing form. A pass ends at the first block that does not
		// follow in order, and the next pass starts a new condition. Example: SBED, SPRQ, SBED
		// gives two conditions: the first with a self begin effect and self prerequisites, the
		// second with a self begin effect only.
		if (layout == L_bare)
		{
			// A block that is none of a condition's would be met again by every pass.
			if (!readConditionBlocks(reader, false, condition))
				DataFileError::throwFormatError("UsablePropertyTemplate: [%s] a condition cannot begin with the block %s, path=[%s]", reader.getFileName().getString(),
					TagString(reader.getCurrentTag()).c_str(), reader.getCurrentPath().c_str());
			return condition;
		}

		reader.enterForm(cms_usableConditionTag);
		if (layout == L_formWithFloat || layout == L_formWithBeginActions)
		{
			reader.enterChunk(cms_usableDataTag);
			// The float is read only to move past it.
			static_cast<void>(reader.readFloat());
			reader.exitChunk();
		}
		else if (layout == L_formWithCategory)
		{
			reader.enterChunk(cms_usableDataTag);
			reader.readString(condition.categoryLabel);
			reader.exitChunk();
			// Checked against the category table as it is loaded at this moment, with the file
			// name as owner.
			UsableConditionCategoryTable::validateLabel(reader.getFileName(), condition.categoryLabel);
		}
		// The result is not needed here because the form bounds the condition; an empty "UCDA"
		// gives a condition with nothing read.
		readConditionBlocks(reader, layout == L_formWithBeginActions || layout == L_formWithCategory, condition);
		reader.exitForm();
		return condition;
	}
}

using namespace UsablePropertyTemplateNamespace;

char const * const UsablePropertyTemplateNamespace::ms_className = "UsablePropertyTemplate";

// Until a category label is read, a condition carries this placeholder, so conditions from
// versions before "0005" look up its category for their duration and description.
UsablePropertyTemplate::ConditionData::ConditionData() :
	categoryLabel(getUnknownCategoryLabel())
{
}

CrcString const & UsablePropertyTemplate::getUnknownCategoryLabel()
{
	static CrcString const s_label("<unknown category>");
	return s_label;
}

void UsablePropertyTemplate::install()
{
	// The casts select the default overload and the reading overload of create for the two
	// function types.
	PropertyTemplateList::assignBinding(cms_tag, UsablePropertyTemplateNamespace::ms_className, static_cast<PropertyTemplateList::DefaultCreateFunction>(create),
		static_cast<PropertyTemplateList::CreateFunction>(create), false);
	ExitChain::add(remove, UsablePropertyTemplateNamespace::ms_className);
}

void UsablePropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> UsablePropertyTemplate::create()
{
	return std::make_shared<UsablePropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> UsablePropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<UsablePropertyTemplate>(fileName, reader);
}

// The use ability set here stays for files before version 7, which hold none.
UsablePropertyTemplate::UsablePropertyTemplate() :
	PropertyTemplateTemplate(CrcString()),
	m_conditions(),
	m_fields()
{
	m_fields.useAbility.set("ability/system/use.abt");
}

UsablePropertyTemplate::UsablePropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	UsablePropertyTemplate()
{
	load(reader);
}

UsablePropertyTemplate::~UsablePropertyTemplate() = default;

void UsablePropertyTemplate::reload()
{
	// When open returns null, the template keeps what it holds.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	if (reader)
		load(*reader);
}

void UsablePropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// findUsableVersion gives the index into the version tags, or -1 for any tag not listed.
	int const version = findUsableVersion(reader.getCurrentTag());
	if (version < 0)
		DataFileUtilities::reportUnknownVersionTag(reader);
	// Versions 0 to 4 carry no category label, so their conditions get durations only through the
	// placeholder label.
	WARNING(version <= 4, ("'%s' UsablePropertyTemplate version too old, durations will not be correct. Please update with condition categories.", reader.getFileName().getString()));

	// The values a version lacks keep what they were; the conditions start empty.
	Fields fields = m_fields;
	Conditions conditions;
	reader.enterForm(cms_usableVersions[version]);
	reader.enterChunk(cms_usableDataTag);
	// Versions 0 and 1 hold an unused float, then the use distance.
	if (version <= 1)
	{
		static_cast<void>(reader.readFloat());
		fields.useDistance = reader.readFloat();
	}
	else if (version <= 3)
	{
		fields.useDistance = reader.readFloat();
		// In version 2 the approach distance is present only when the chunk holds more; version 3
		// always has it.
		if (version == 3 || !reader.isAtEndOfChunk())
			fields.approachDistance = reader.readFloat();
	}
	else
	{
		// From version 4 the chunk holds the display name, the use ability from version 7, both
		// distances, the overhead height from version 6, and offer when in reach only in version
		// 8. Example: a "0006" chunk holds the name, the use distance, the approach distance and
		// the overhead height.
		reader.readString(fields.displayName);
		if (version >= 7)
			reader.readString(fields.useAbility);
		fields.useDistance = reader.readFloat();
		fields.approachDistance = reader.readFloat();
		if (version >= 6)
			fields.overheadHeight = reader.readFloat();
		if (version == 8)
			fields.offerWhenInReach = reader.readBool();
	}
	reader.exitChunk();

	Layout const layout = getUsableLayout(version);
	// Conditions repeat until the version form ends; each pass reads one condition in the
	// version's layout.
	while (!reader.isAtEndOfForm())
		conditions.push_back(readCondition(reader, layout));
	reader.exitForm();
	reader.exitForm();

	// Members change only here, after both forms have closed, so a read that throws leaves the
	// template as it was.
	m_fields = std::move(fields);
	m_conditions.swap(conditions);
}

Tag UsablePropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> UsablePropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs this template to be owned by a shared_ptr, as both create functions
	// make it; the property holds it as its template.
	std::shared_ptr<PropertyTemplate const> const self = std::static_pointer_cast<PropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new UsableProperty(owner, self));
}

void UsablePropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	// Only warns; both properties are kept.
	WARNING(objectTemplate.getPropertyTemplate(ConversationPropertyTemplate::cms_tag) != nullptr, ("%s has both Conversation and Usable properties", objectTemplate.getName().getString()));
}

std::string const & UsablePropertyTemplate::getDisplayName() const { return m_fields.displayName; }
CrcString const & UsablePropertyTemplate::getUseAbility() const { return m_fields.useAbility; }
float UsablePropertyTemplate::getUseDistance() const { return m_fields.useDistance; }
float UsablePropertyTemplate::getApproachDistance() const { return m_fields.approachDistance; }
float UsablePropertyTemplate::getOverheadHeight() const { return m_fields.overheadHeight; }
bool UsablePropertyTemplate::isOfferedWhenInReach() const { return m_fields.offerWhenInReach; }
UsablePropertyTemplate::Conditions const & UsablePropertyTemplate::getConditions() const { return m_conditions; }

UsablePropertyTemplate::ConditionData const * UsablePropertyTemplate::findCondition(int32 const conditionIndex) const
{
	// Null for a negative index or one past the end.
	return conditionIndex >= 0 && static_cast<size_t>(conditionIndex) < m_conditions.size() ? &m_conditions[static_cast<size_t>(conditionIndex)] : nullptr;
}

float UsablePropertyTemplate::getConditionDuration(int32 const conditionIndex) const
{
	ConditionData const * const condition = findCondition(conditionIndex);
	// An index with no condition gives 0.0, as does a label that the category table lacks.
	return condition ? UsableConditionCategoryTable::getDuration(condition->categoryLabel.getCrc()) : 0.0f;
}

std::string const & UsablePropertyTemplate::getConditionDescription(int32 const conditionIndex) const
{
	static std::string const s_none;
	ConditionData const * const condition = findCondition(conditionIndex);
	return condition ? UsableConditionCategoryTable::getDescription(condition->categoryLabel.getCrc()) : s_none;
}

void UsablePropertyTemplate::beginUse(std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 const conditionIndex) const
{
	// A null user gets no timer event, but onBeginUse still runs with the same arguments.
	if (user)
		SetUseTimeEvent::fire(*user, getConditionDuration(conditionIndex));
	onBeginUse(user, usableObject, conditionIndex);
}

// Empty; beginUse reaches it after the timer event.
void UsablePropertyTemplate::onBeginUse(std::shared_ptr<Object> const &, std::shared_ptr<Object> const &, int32) const
{
}
