/*
 * Reads, writes, validates and instantiates object templates. Loading walks the OBJT and 0003
 * forms and fetches the appearance, form and child templates by name. Saving writes the same
 * blocks back in the same order, leaving out the empty optional ones. createObject builds an
 * object and populateObject fills it, recursing into child templates while namespace-wide state
 * tracks the templates under way and caps how many objects one creation makes. isClientOnly walks
 * the same child tree with its own stack and a per-question cache, and it can answer false only
 * after server property tags have been registered.
 */
#include "shared/object/ObjectTemplate.h"

#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/appearance/HardpointMap.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/ObjectTemplateValidator.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateForm.h"
#include "shared/object/ObjectTemplateFormList.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/Property.h"
#include "shared/property/PropertyTemplate.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <set>

namespace ObjectTemplateNamespace
{
	// The one version tag that both loading and saving use for the template form.
	Tag const cms_objectTemplateVersion = makeTag("0003");
	Tag const cms_appearanceChunkTag = makeTag("APPR");
	Tag const cms_formChunkTag = makeTag("OBTF");
	Tag const cms_hardpointFormTag = makeTag("HDPT");
	Tag const cms_propertyFormTag = makeTag("PROP");
	Tag const cms_namedPropertyTag = makeTag("NAME");
	Tag const cms_namedPropertyDataTag = makeTag("DATA");
	Tag const cms_childFormTag = makeTag("CHLD");
	Tag const cms_childVersion = makeTag("0000");
	Tag const cms_childClientTag = makeTag("CLNT");
	Tag const cms_childTemplateTag = makeTag("OBJT");
	Tag const cms_childHardpointTag = makeTag("HPNT");
	Tag const cms_childOffsetTag = makeTag("OFFS");

	// A property template whose name contains this text is saved inline instead of as a name
	// reference.
	char const * const cms_embeddedMarker = "<embedded from>";

	// Filled by registerServerPropertyTag; as a set, a tag registered twice is held once, and
	// while it is empty every template counts as client-only.
	std::set<Tag> ms_serverPropertyTags;

	// The templates whose objects are being made, outermost first, and the names whose
	// client-only state is being worked out: a template met again on its own path reaches
	// itself through its children.
	std::vector<ObjectTemplate const *> ms_templatesBeingPopulated;
	std::vector<CrcString> ms_templatesBeingAsked;
	// Within one question, the templates already found client-only: children that fan out
	// would otherwise be asked once for every path that reaches them.
	std::set<CrcString> ms_templatesFoundClientOnly;

	// Far more objects than any real template makes: children whose templates name many
	// children of their own multiply with every level, and a small file could fill memory.
	int const cms_maximumObjectsPerCreation = 4096;
	// The objects made so far by the outermost creation under way, and whether it has stopped.
	int ms_objectsMade = 0;
	// Once set, every enclosing populateObject level returns at its next child, and the limit
	// warning is not repeated.
	bool ms_creationStopped = false;

	// Pushes on construction and pops on destruction, so the stack stays balanced on every exit
	// from a scope, including the early return in populateObject.
	template <typename T>
	class ScopedPush
	{
	public:
		ScopedPush(std::vector<T> & stack, T const & value) : m_stack(stack) { m_stack.push_back(value); }
		~ScopedPush() { m_stack.pop_back(); }
		ScopedPush(ScopedPush const &) = delete;
		ScopedPush & operator=(ScopedPush const &) = delete;

	private:
		std::vector<T> & m_stack;
	};

	// Forgets what the question under way found, when it is the outermost one.
	class ScopedForget
	{
	public:
		explicit ScopedForget(bool const outermost) : m_outermost(outermost) {}
		~ScopedForget() { if (m_outermost) ms_templatesFoundClientOnly.clear(); }
		ScopedForget(ScopedForget const &) = delete;
		ScopedForget & operator=(ScopedForget const &) = delete;

	private:
		bool const m_outermost;
	};

	// Names the loop from the first point where reached was entered: with A, B and C being
	// populated and B reached again, the result is "B -> C -> B".
	std::string describePopulationCycle(ObjectTemplate const & reached)
	{
		std::string chain;
		bool started = false;
		for (ObjectTemplate const * const objectTemplate : ms_templatesBeingPopulated)
		{
			started = started || objectTemplate == &reached;
			if (started)
				chain += objectTemplate->getName().getStdString() + " -> ";
		}
		return chain + reached.getName().getStdString();
	}
}

using namespace ObjectTemplateNamespace;

// The same tag value as the child record's template chunk; the two are told apart by the form they
// are read in.
Tag const ObjectTemplate::cms_tag = makeTag("OBJT");

// ======================================================================

void ObjectTemplate::install()
{
	// Binds the OBJT tag to create, with extension obt and the list's default template name;
	// remove is queued on the exit chain.
	ObjectTemplateList::assignBinding(cms_tag, ObjectTemplate::create, "obt", ObjectTemplateList::getDefaultObjectTemplateName());
	ExitChain::add(ObjectTemplate::remove, "ObjectTemplate");
}

void ObjectTemplate::remove()
{
	ObjectTemplateList::removeBinding(cms_tag);
	// The kinds that register here go with the set-up that installed them.
	ms_serverPropertyTags.clear();
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	// make_shared gives the template the shared ownership that createObject later takes through
	// shared_from_this.
	return std::make_shared<ObjectTemplate>(fileName, reader);
}

bool ObjectTemplate::isClientOnly(CrcString const & templateName)
{
	// With no server kinds registered, nothing can make a template server-side, so the answer is
	// true without fetching anything.
	if (ms_serverPropertyTags.empty())
		return true;

	// A name already on the stack means the tree loops back on itself; answering true ends the
	// walk instead of recursing forever.
	if (std::find(ms_templatesBeingAsked.begin(), ms_templatesBeingAsked.end(), templateName) != ms_templatesBeingAsked.end())
	{
		WARNING(true, ("ObjectTemplate::isClientOnly: %s reaches itself through its child objects", templateName.getString()));
		return true;
	}
	// Only true answers are cached, because a false answer ends the whole question.
	if (ms_templatesFoundClientOnly.count(templateName) != 0)
		return true;
	// A false answer ends the whole question at once, so only the outermost needs to forget.
	ScopedForget const forget(ms_templatesBeingAsked.empty());
	// Declared after forget, so it is destroyed first: the stack is already empty before the
	// outermost question clears the cache.
	ScopedPush<CrcString> const asking(ms_templatesBeingAsked, templateName);
	bool const clientOnly = isClientOnlyAsked(templateName);
	if (clientOnly)
		ms_templatesFoundClientOnly.insert(templateName);
	return clientOnly;
}

bool ObjectTemplate::isClientOnlyAsked(CrcString const & templateName)
{
	// A template that cannot be fetched counts as client-only.
	std::shared_ptr<ObjectTemplate const> const objectTemplate = ObjectTemplateList::fetch(templateName);
	if (!objectTemplate)
		return true;

	// A server kind among the template's property templates, matched by their own tag and not
	// their base tag, makes the template server-side.
	for (Tag const tag : ms_serverPropertyTags)
		if (objectTemplate->getPropertyTemplate(tag))
			return false;

	// Recurses through isClientOnly rather than this function, so each child gets the cycle check
	// and the cache.
	for (std::shared_ptr<ChildObjectData> const & child : objectTemplate->m_childObjects)
		if (!isClientOnly(child->getObjectTemplateFileName()))
			return false;

	return true;
}

void ObjectTemplate::registerServerPropertyTag(Tag const tag)
{
	ms_serverPropertyTags.insert(tag);
}

// ======================================================================

ObjectTemplate::ObjectTemplate(CrcString const & name) :
	FileResource(name),
	m_clientOnlyAppearanceTemplate(true),
	m_appearanceTemplateName(),
	m_appearanceTemplate(),
	m_objectTemplateFormName(),
	m_objectTemplateForm(),
	m_basePropertyTemplates(),
	m_childObjects(),
	m_hardpoints(std::make_shared<HardpointMap>())
{
}

// Delegates first so every member has its default before reading; a file without an APPR, OBTF or
// HDPT block keeps those defaults.
ObjectTemplate::ObjectTemplate(CrcString const & name, DataFileReadInterface & reader) :
	ObjectTemplate(name)
{
	loadFromReader(reader);
}

ObjectTemplate::~ObjectTemplate() = default;

void ObjectTemplate::loadFromReader(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// Any other version tag is reported before the form is entered with the 0003 tag.
	if (reader.getCurrentTag() != cms_objectTemplateVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_objectTemplateVersion);

	if (reader.enterChunk(cms_appearanceChunkTag, true))
	{
		// Any nonzero byte means true; without this chunk the flag stays at its default of true.
		m_clientOnlyAppearanceTemplate = reader.readInt8() != 0;
		reader.readString(m_appearanceTemplateName);
		reader.exitChunk();
	}

	if (reader.enterChunk(cms_formChunkTag, true))
	{
		reader.readString(m_objectTemplateFormName);
		reader.exitChunk();
		// Fetched at once, so validate can check the template against it later.
		m_objectTemplateForm = ObjectTemplateFormList::fetch(m_objectTemplateFormName);
	}

	if (reader.enterForm(cms_hardpointFormTag, true))
	{
		// Replaces the current map; without the block the map stays as it was, which on reload is
		// the one read before.
		m_hardpoints = std::make_shared<HardpointMap>(reader);
		reader.exitForm();
	}

	if (reader.enterForm(cms_propertyFormTag, true))
	{
		// A property template that fails to fetch is skipped; the rest are appended in file order
		// without firing the changed event.
		while (!reader.isAtEndOfForm())
		{
			std::shared_ptr<PropertyTemplate const> const propertyTemplate = PropertyTemplateList::fetch(reader);
			if (propertyTemplate)
				addBasePropertyTemplate(propertyTemplate, false);
		}
		reader.exitForm();
	}

	// Child records follow the blocks above and are read while the next tag is CHLD; each record
	// reads itself whole and fetches its template.
	while (reader.getCurrentTag() == cms_childFormTag)
		m_childObjects.push_back(std::make_shared<ChildObjectData>(this, reader));

	reader.exitForm();
	reader.exitForm();

	// Fetched only after both forms are left; an empty name leaves the appearance template as it
	// was.
	if (!m_appearanceTemplateName.isEmpty())
		m_appearanceTemplate = AppearanceTemplateList::fetch(m_appearanceTemplateName);
}

void ObjectTemplate::save(DataFileWriteInterface & writer) const
{
	// Writes blocks in the order loadFromReader reads them; the appearance, form and hardpoint
	// blocks are left out when empty, but the PROP form is always written, even with no property
	// templates.
	writer.insertForm(cms_tag);
	writer.insertForm(cms_objectTemplateVersion);

	if (!m_appearanceTemplateName.isEmpty())
	{
		writer.insertChunk(cms_appearanceChunkTag);
		writer.writeInt8(m_clientOnlyAppearanceTemplate ? 1 : 0, "clientOnlyAppearanceTemplate");
		writer.writeString(m_appearanceTemplateName, "appearanceTemplate");
		writer.exitChunk();
	}

	if (!m_objectTemplateFormName.isEmpty())
	{
		writer.insertChunk(cms_formChunkTag);
		writer.writeString(m_objectTemplateFormName, "objectTemplateForm");
		writer.exitChunk();
	}

	if (!m_hardpoints->isEmpty())
	{
		writer.insertForm(cms_hardpointFormTag);
		m_hardpoints->write(writer);
		writer.exitForm();
	}

	// A template of its own file is written as a reference unless its kind is one the
	// property template list names; an embedded one always writes itself.
	PropertyTemplateList::ClassNames const & classNames = PropertyTemplateList::getClassNames();
	writer.insertForm(cms_propertyFormTag);
	for (std::shared_ptr<PropertyTemplate const> const & propertyTemplate : m_basePropertyTemplates)
	{
		CrcString const & name = propertyTemplate->getName();
		if (!name.isEmpty() && !StringUtilities::contains(name.getStdString(), cms_embeddedMarker) && classNames.find(propertyTemplate->getTag()) == classNames.end())
		{
			writer.insertForm(cms_namedPropertyTag);
			writer.insertChunk(cms_namedPropertyDataTag);
			writer.writeString(name, "propertyTemplate");
			writer.exitChunk();
			writer.exitForm();
		}
		else
			propertyTemplate->save(writer);
	}
	writer.exitForm();

	// Each child recomputes its client-only flag from its template tree as it is written.
	for (std::shared_ptr<ChildObjectData> const & child : m_childObjects)
		child->save(writer);

	writer.exitForm();
	writer.exitForm();
}

void ObjectTemplate::reload()
{
	releasePropertyTemplatesAndChildren();

	// If the file cannot be opened, the template is left with no property templates and no
	// children.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	if (reader)
		loadFromReader(*reader);
}

void ObjectTemplate::releasePropertyTemplatesAndChildren()
{
	while (!m_basePropertyTemplates.empty())
		m_basePropertyTemplates.pop_back();
	while (!m_childObjects.empty())
		m_childObjects.pop_back();
}

void ObjectTemplate::validate() const
{
	ResourceList::AutoFetch const autoFetch(getName());

	for (std::shared_ptr<PropertyTemplate const> const & propertyTemplate : m_basePropertyTemplates)
	{
		// Each property template first checks itself against this object template, then checks
		// itself alone.
		propertyTemplate->validateForObjectTemplate(*this);
		propertyTemplate->validate();
	}

	for (std::shared_ptr<ChildObjectData> const & child : m_childObjects)
		child->validate(getName());

	// A template without a form warns only when it has property templates that would need
	// checking.
	if (m_objectTemplateForm)
		m_objectTemplateForm->validateObjectTemplate(*this);
	else
		WARNING(!m_basePropertyTemplates.empty(), ("ObjectTemplate::validate(%s): missing ObjectTemplateForm", getName().getString()));

	ObjectTemplateValidator::validate(*this);

	// Problems that show only when an object enters or leaves the world show now.
	std::shared_ptr<Object> const object = createObject();
	object->addToWorld();
	object->removeFromWorld();
}

// ======================================================================

std::shared_ptr<Object> ObjectTemplate::createObject() const
{
	// Throws std::bad_weak_ptr for a template that no shared pointer owns.
	std::shared_ptr<ObjectTemplate const> const self = std::static_pointer_cast<ObjectTemplate const>(shared_from_this());
	// The object exists before population, so its appearance and properties can be created against
	// it.
	std::shared_ptr<Object> const object(new Object(self));
	populateObject(object);
	return object;
}

void ObjectTemplate::populateObject(std::shared_ptr<Object> const & object) const
{
	// The outermost template counts every object its creation makes, its own included.
	if (ms_templatesBeingPopulated.empty())
	{
		// Only the outermost call resets the count; nested createObject calls for children find
		// the stack non-empty and keep counting. A template with three children, each having two
		// children, makes 1 + 3 + 6 = 10 objects.
		ms_objectsMade = 1;
		ms_creationStopped = false;
	}
	// Pushed before the appearance and properties are made, so every child sees this template on
	// the stack; popped on every return.
	ScopedPush<ObjectTemplate const *> const populating(ms_templatesBeingPopulated, this);

	// With no appearance template, an empty appearance is set explicitly.
	object->setAppearance(m_appearanceTemplate ? m_appearanceTemplate->createAppearance(object.get()) : std::shared_ptr<Appearance>());

	for (std::shared_ptr<PropertyTemplate const> const & propertyTemplate : m_basePropertyTemplates)
	{
		std::shared_ptr<Property> const property = propertyTemplate->createProperty(*object);
		// A property template may create no property; nothing is added then.
		if (property)
			object->addProperty(property);
	}

	for (std::shared_ptr<ChildObjectData> const & child : m_childObjects)
	{
		std::shared_ptr<ObjectTemplate const> const & childTemplate = child->getObjectTemplate();
		// A child whose template did not fetch is skipped and does not count toward the limit.
		if (!childTemplate)
			continue;

		// Checked before the limit, so a loop is fatal even after creation has stopped.
		bool const cycle = std::find(ms_templatesBeingPopulated.begin(), ms_templatesBeingPopulated.end(), childTemplate.get()) != ms_templatesBeingPopulated.end();
		FATAL(cycle, ("ObjectTemplate::createObject: %s reaches itself through its child objects: %s", childTemplate->getName().getString(), describePopulationCycle(*childTemplate).c_str()));

		// At 4096 objects made, this child and its later siblings are skipped, and the stopped
		// flag makes each enclosing level return at its next child. The warning names the
		// outermost template and shows only once.
		if (ms_creationStopped || ms_objectsMade >= cms_maximumObjectsPerCreation)
		{
			WARNING(!ms_creationStopped, ("ObjectTemplate::createObject(%s): made %d objects, the most one creation may make; %s and the children after it are not made",
				ms_templatesBeingPopulated.front()->getName().getString(), ms_objectsMade, childTemplate->getName().getString()));
			ms_creationStopped = true;
			return;
		}
		// Counted before the child is made, so the child is counted ahead of its own children.
		++ms_objectsMade;

		std::shared_ptr<Object> const childObject = childTemplate->createObject();
		// An offset exists only for children placed without a hardpoint, so getOffset is null for
		// the others.
		if (Transform const * const offset = child->getOffset())
			childObject->setTransform_o2p(*offset);
		// Attached only after the child is fully populated, its own children included.
		object->addChildObject(childObject, child->getHardpointName());
	}
}

// ======================================================================

void ObjectTemplate::addBasePropertyTemplate(std::shared_ptr<PropertyTemplate const> const & propertyTemplate, bool const notify)
{
	Tag const baseTag = propertyTemplate->getBasePropertyTag();
	for (std::shared_ptr<PropertyTemplate const> const & existing : m_basePropertyTemplates)
		WARNING(existing->getBasePropertyTag() == baseTag, ("ObjectTemplate::load[%s]: found duplicate base property tag [%s] (existing=[%s, %s], new=[%s, %s])",
			getName().getString(), TagString(baseTag).c_str(), TagString(existing->getTag()).c_str(), existing->getClassName(), TagString(propertyTemplate->getTag()).c_str(), propertyTemplate->getClassName()));

	m_basePropertyTemplates.push_back(propertyTemplate);
	// Loading passes false, so only edits made after loading fire the changed event.
	if (notify)
		getChangedEvent().fire(*this);
}

void ObjectTemplate::removeBasePropertyTemplate(PropertyTemplate const * const propertyTemplate)
{
	// Matches by pointer and removes every entry holding this template; the changed event fires
	// even when nothing matched.
	m_basePropertyTemplates.erase(std::remove_if(m_basePropertyTemplates.begin(), m_basePropertyTemplates.end(),
		[propertyTemplate](std::shared_ptr<PropertyTemplate const> const & held) { return held.get() == propertyTemplate; }), m_basePropertyTemplates.end());
	getChangedEvent().fire(*this);
}

std::shared_ptr<PropertyTemplate const> ObjectTemplate::getPropertyTemplate(Tag const tag) const
{
	// Matches a property template's own tag, unlike hasBasePropertyTag, which matches the base
	// property tag.
	for (std::shared_ptr<PropertyTemplate const> const & propertyTemplate : m_basePropertyTemplates)
		if (propertyTemplate->getTag() == tag)
			return propertyTemplate;
	return std::shared_ptr<PropertyTemplate const>();
}

bool ObjectTemplate::hasBasePropertyTag(Tag const baseTag) const
{
	for (std::shared_ptr<PropertyTemplate const> const & propertyTemplate : m_basePropertyTemplates)
		if (propertyTemplate->getBasePropertyTag() == baseTag)
			return true;
	return false;
}

int ObjectTemplate::getNumberOfBasePropertyTemplates() const
{
	return static_cast<int>(m_basePropertyTemplates.size());
}

std::shared_ptr<PropertyTemplate const> const & ObjectTemplate::getBasePropertyTemplate(int const index) const
{
	// No range check: index must lie from 0 to getNumberOfBasePropertyTemplates() - 1.
	return m_basePropertyTemplates[static_cast<size_t>(index)];
}

int ObjectTemplate::getNumberOfChildObjects() const
{
	return static_cast<int>(m_childObjects.size());
}

ObjectTemplate::ChildObjectData const & ObjectTemplate::getChildObject(int const index) const
{
	// No range check: index must lie from 0 to getNumberOfChildObjects() - 1.
	return *m_childObjects[static_cast<size_t>(index)];
}

bool ObjectTemplate::isClientOnlyAppearanceTemplate() const
{
	return m_clientOnlyAppearanceTemplate;
}

CrcString const & ObjectTemplate::getAppearanceTemplateName() const
{
	return m_appearanceTemplateName;
}

std::shared_ptr<AppearanceTemplate const> const & ObjectTemplate::getAppearanceTemplate() const
{
	return m_appearanceTemplate;
}

CrcString const & ObjectTemplate::getObjectTemplateFormName() const
{
	return m_objectTemplateFormName;
}

std::shared_ptr<ObjectTemplateForm const> const & ObjectTemplate::getObjectTemplateForm() const
{
	return m_objectTemplateForm;
}

Transform const * ObjectTemplate::getHardpointTransform(CrcString const & name) const
{
	// m_hardpoints is never null here, since the constructor makes an empty map and loading only
	// replaces it.
	return m_hardpoints->findHardpoint(name);
}

HardpointMap const & ObjectTemplate::getHardpoints() const
{
	return *m_hardpoints;
}

HardpointMap & ObjectTemplate::getHardpoints()
{
	return *m_hardpoints;
}

void ObjectTemplate::debugDrawHardpoints(Transform const & transform) const
{
	m_hardpoints->debugDraw(transform, "object");
}

// ======================================================================

ObjectTemplate::ChildObjectData::ChildObjectData(ObjectTemplate const * const owner, DataFileReadInterface & reader) :
	m_owner(owner),
	m_clientOnly(true),
	m_objectTemplateFileName(),
	m_objectTemplate(),
	m_hardpointName(),
	m_hasOffset(false),
	m_offset()
{
	// Members start at their defaults (client-only true, no offset), so any optional chunk that is
	// absent leaves them unchanged.
	load(reader);
}

void ObjectTemplate::ChildObjectData::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_childFormTag);
	// An unknown version tag is reported before the form is entered with the 0000 tag.
	if (reader.getCurrentTag() != cms_childVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_childVersion);

	if (reader.enterChunk(cms_childClientTag, true))
	{
		m_clientOnly = reader.readInt8() != 0;
		reader.exitChunk();
	}

	// Unlike the other chunks of the record, the template name chunk is required.
	reader.enterChunk(cms_childTemplateTag);
	reader.readString(m_objectTemplateFileName);
	reader.exitChunk();

	if (reader.enterChunk(cms_childHardpointTag, true))
	{
		reader.readString(m_hardpointName);
		reader.exitChunk();
	}

	if (reader.enterChunk(cms_childOffsetTag, true))
	{
		m_offset = DataFileUtilities::readTransform(reader);
		// A child at a hardpoint keeps the offset it read but snaps to the hardpoint.
		m_hasOffset = m_hardpointName.isEmpty();
		reader.exitChunk();
	}

	reader.exitForm();
	reader.exitForm();

	// The child's template loads while its parent loads.
	m_objectTemplate = ObjectTemplateList::fetch(m_objectTemplateFileName);
}

void ObjectTemplate::ChildObjectData::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_childFormTag);
	writer.insertForm(cms_childVersion);

	writer.insertChunk(cms_childClientTag);
	// Writes the tree's current answer, so a stored flag that no longer matches is replaced on
	// save.
	writer.writeInt8(ObjectTemplate::isClientOnly(m_objectTemplateFileName) ? 1 : 0, "clientOnly");
	writer.exitChunk();

	writer.insertChunk(cms_childTemplateTag);
	writer.writeString(m_objectTemplateFileName, "objectTemplate");
	writer.exitChunk();

	// A hardpoint takes precedence: a child placed at one writes no OFFS chunk, so any offset it
	// read is dropped on save.
	if (!m_hardpointName.isEmpty())
	{
		writer.insertChunk(cms_childHardpointTag);
		writer.writeString(m_hardpointName, "hardpointName");
		writer.exitChunk();
	}
	else if (m_hasOffset)
	{
		writer.insertChunk(cms_childOffsetTag);
		DataFileUtilities::writeTransform(writer, m_offset, "offset");
		writer.exitChunk();
	}

	writer.exitForm();
	writer.exitForm();
}

void ObjectTemplate::ChildObjectData::validate(CrcString const & ownerName) const
{
	WARNING(m_objectTemplateFileName.isEmpty(), ("%s: objectTemplateFileName is empty", ownerName.getString()));
	// Warns when the stored flag differs from the answer the child's template tree gives now,
	// which is the value save would write.
	WARNING(m_clientOnly != ObjectTemplate::isClientOnly(m_objectTemplateFileName), ("%s: child %s client only state (%d) does not match expected.", ownerName.getString(), m_objectTemplateFileName.getString(), m_clientOnly ? 1 : 0));
}

bool ObjectTemplate::ChildObjectData::isClientOnly() const
{
	return m_clientOnly;
}

CrcString const & ObjectTemplate::ChildObjectData::getObjectTemplateFileName() const
{
	return m_objectTemplateFileName;
}

std::shared_ptr<ObjectTemplate const> const & ObjectTemplate::ChildObjectData::getObjectTemplate() const
{
	return m_objectTemplate;
}

CrcString const & ObjectTemplate::ChildObjectData::getHardpointName() const
{
	return m_hardpointName;
}

Transform const * ObjectTemplate::ChildObjectData::getOffset() const
{
	// The pointer refers into this record and stays valid only while the record lives.
	return m_hasOffset ? &m_offset : nullptr;
}
