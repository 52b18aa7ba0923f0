/*
 * Loads, saves and holds client effect templates, and makes the ClientEffectObject that plays one.
 * Reading enters the effect form, reads the base object-template part, then a chunk of names and
 * flags, then sub-effect entries until the form ends; each entry is made by class name through the
 * factory. Sound property templates from older files become a sound track and are then dropped,
 * and the time range over all tracks is computed last. install binds the "cef" extension and a
 * default file, fetches that default on the initialize chain, and plugs in the looping and preload
 * implementations; remove undoes these. getTimeline lazily builds a sorted list of every track's
 * modifier windows, rebuilt after a track is added or when any modifier track's global change
 * count moves.
 */
#include "shared/clientEffect/ClientEffectObjectTemplate.h"

#include "shared/audio/SoundPropertyTemplate.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/clientEffect/ClientEffectLooping.h"
#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/ClientEffectTemplatePreload.h"
#include "shared/clientEffect/SubEffectTemplate.h"
#include "shared/clientEffect/SubEffectModifier.h"
#include "shared/clientEffect/SubEffectModifierFactory.h"
#include "shared/clientEffect/SubEffectTemplateFactory.h"
#include "shared/clientEffect/subEffectTemplate/SubEffectModifierKinds.h"
#include "shared/clientEffect/subEffectTemplate/SubEffectTemplateKinds.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/file/FileNameUtilities.h"
#include "shared/file/FileSystem.h"
#include "shared/object/ObjectTemplateList.h"

#include <algorithm>
#include <cfloat>
#include <string>
#include <utility>

namespace ClientEffectObjectTemplateNamespace
{
	char const * const cms_clientEffectObjectTemplateName = "ClientEffectObjectTemplate";
	Tag const cms_clientEffectVersion = makeTag("0004");
	Tag const cms_clientEffectDataTag = makeTag("DATA");
	Tag const cms_clientEffectSubEffectsTag = makeTag("SUBF");
	// Same value as cms_clientEffectDataTag: that one names a chunk in the version form, this one
	// each entry form inside the sub-effects form.
	Tag const cms_clientEffectEntryTag = makeTag("DATA");
	Tag const cms_clientEffectClassTag = makeTag("SFXC");
	Tag const cms_clientEffectObjectTag = makeTag("SFXO");
	// Serves both as the class-name chunk tag and as the inner form tag around a sub-effect's own
	// data.
	Tag const cms_clientEffectInnerTag = makeTag("0000");
	// The longest name an old sound property's modifier gets.
	std::string::size_type const cms_maximumModifierNameLength = 255;

	// Keeps the default effect template loaded from fetchDefault until remove.
	std::shared_ptr<ObjectTemplate const> ms_defaultClientEffect;

	// Whether a named ".cef" loops, from its template; unknown for a file that is missing
	// (its fetch would give the default) or that holds another kind.
	class ClientEffectTemplateLooping : public ClientEffectLooping::Implementation
	{
	public:
		ClientEffectLooping::Answer isLooping(CrcString const & fileName) override
		{
			// Checked first because fetching a missing file would give the default template, and
			// the answer would be the default's looping instead of unknown.
			if (!FileSystem::exists(fileName, true))
				return ClientEffectLooping::A_unknown;
			// Empty when the file holds another kind of object template.
			std::shared_ptr<ClientEffectObjectTemplate const> const effectTemplate = std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(ObjectTemplateList::fetch(fileName));
			if (!effectTemplate)
				return ClientEffectLooping::A_unknown;
			return effectTemplate->isLooping() ? ClientEffectLooping::A_looping : ClientEffectLooping::A_notLooping;
		}
	};

	// Handed to ClientEffectLooping by address; as namespace-scope objects they outlive the
	// pointer, which remove clears.
	ClientEffectTemplateLooping ms_clientEffectTemplateLooping;

	// What data names ahead of its use is fetched as any object template: a missing ".cef"
	// gives the default effect.
	class ClientEffectTemplateFetching : public ClientEffectTemplatePreload::Implementation
	{
	public:
		std::shared_ptr<ObjectTemplate const> fetch(CrcString const & fileName) override
		{
			return ObjectTemplateList::fetch(fileName);
		}
	};

	ClientEffectTemplateFetching ms_clientEffectTemplateFetching;
}

using namespace ClientEffectObjectTemplateNamespace;

Tag const ClientEffectObjectTemplate::cms_tag = makeTag("CLEF");
char const * const ClientEffectObjectTemplate::cms_defaultFileName = "clienteffect/defaultclienteffect.cef";

// ======================================================================

void ClientEffectObjectTemplate::install()
{
	// A client engine over a shared engine without its object systems has no effects.
	if (!ObjectTemplateList::isInstalled())
		return;
	// Files carrying cms_tag are built through create; the extension and default file name are
	// bound with it.
	ObjectTemplateList::assignBinding(cms_tag, create, "cef", CrcString(cms_defaultFileName));
	// The default is fetched on the initialize chain and released on the exit chain through
	// remove.
	InitializeChain::add(fetchDefault, cms_clientEffectObjectTemplateName);
	ExitChain::add(remove, cms_clientEffectObjectTemplateName);
	ClientEffectLooping::install(&ms_clientEffectTemplateLooping);
	ClientEffectTemplatePreload::install(&ms_clientEffectTemplateFetching);
}

void ClientEffectObjectTemplate::remove()
{
	// Undoes install in reverse order, so nothing asks a template question after its binding is
	// gone.
	ClientEffectTemplatePreload::install(nullptr);
	ClientEffectLooping::install(nullptr);
	ms_defaultClientEffect.reset();
	ObjectTemplateList::removeBinding(cms_tag);
}

void ClientEffectObjectTemplate::fetchDefault()
{
	ms_defaultClientEffect = ObjectTemplateList::fetch(CrcString(cms_defaultFileName));
}

std::shared_ptr<ObjectTemplate> ClientEffectObjectTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	// make_shared matters: createObject later needs shared_from_this on the template.
	return std::make_shared<ClientEffectObjectTemplate>(fileName, reader);
}

// ======================================================================

ClientEffectObjectTemplate::ClientEffectObjectTemplate(CrcString const & name) :
	ObjectTemplate(name),
	m_referenceObjectTemplate(ObjectTemplateList::getDefaultObjectTemplateName()),
	m_decalGroup("decal_test"),
	m_looping(false),
	m_killImmediately(false),
	m_oncePerSession(false),
	m_oncePerZoneEntry(false),
	m_subEffectTemplates(),
	m_timeRange{FLT_MAX, -FLT_MAX},
	m_timeline(),
	m_timelineChangeCount(0)
{
}

// Delegates first so every field has its default (decal group "decal_test", flags false, range
// FLT_MAX..-FLT_MAX) before load overwrites what the file holds.
ClientEffectObjectTemplate::ClientEffectObjectTemplate(CrcString const & name, DataFileReadInterface & reader) :
	ClientEffectObjectTemplate(name)
{
	load(reader);
}

ClientEffectObjectTemplate::~ClientEffectObjectTemplate() = default;

void ClientEffectObjectTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// Another version is marked out of date and reported, yet the reader is still asked to enter
	// this version's form.
	if (reader.getCurrentTag() != cms_clientEffectVersion)
	{
		setOutOfDate(true);
		DataFileUtilities::reportUnknownVersionTag(reader);
	}
	reader.enterForm(cms_clientEffectVersion);
	// The base object-template part comes first, matching save, which writes ObjectTemplate::save
	// before the data chunk.
	loadFromReader(reader);

	reader.enterChunk(cms_clientEffectDataTag);
	reader.readString(m_referenceObjectTemplate);
	reader.readString(m_decalGroup);
	// The four flags are read in the same fixed order save writes them.
	m_looping = reader.readBool();
	m_killImmediately = reader.readBool();
	m_oncePerSession = reader.readBool();
	m_oncePerZoneEntry = reader.readBool();
	reader.exitChunk();

	// No count: the entries run to the end of the form.
	reader.enterForm(cms_clientEffectSubEffectsTag);
	while (!reader.isAtEndOfForm())
		loadSubEffectTemplate(reader);
	reader.exitForm();

	reader.exitForm();
	reader.exitForm();

	// Properties are converted before the range is computed, so a sound track made from them
	// counts in the time range.
	dropPropertyTemplates();
	computeTimeRange();
}

void ClientEffectObjectTemplate::loadSubEffectTemplate(DataFileReadInterface & reader)
{
	// Each entry holds a class form with the name chunk, then an object form with the template's
	// own data.
	reader.enterForm(cms_clientEffectEntryTag);
	reader.enterForm(cms_clientEffectClassTag);
	reader.enterChunk(cms_clientEffectInnerTag);
	CrcString className;
	reader.readString(className);
	reader.exitChunk();
	reader.exitForm();

	std::shared_ptr<SubEffectTemplate> const subEffectTemplate = SubEffectTemplateFactory::create(className);
	// For a class the factory does not know, the object form is not read, and the empty pointer
	// reaches addSubEffectTemplate, which warns and adds nothing.
	if (subEffectTemplate)
	{
		reader.enterForm(cms_clientEffectObjectTag);
		reader.enterForm(cms_clientEffectInnerTag);
		subEffectTemplate->read(reader);
		reader.exitForm();
		reader.exitForm();
	}
	reader.exitForm();
	addSubEffectTemplate(subEffectTemplate);
}

// Older files played their sound through a sound property; a client effect carries none, so
// the first sound property that names a sound becomes a sound track of its own, with a sound
// modifier over the sound's longest sample. A save then writes the track and no property.
void ClientEffectObjectTemplate::dropPropertyTemplates()
{
	// Without properties the template is not marked out of date.
	if (getNumberOfBasePropertyTemplates() == 0)
		return;
	// Out of date because a save now writes the converted track and no property.
	setOutOfDate(true);
	for (int index = 0; index < getNumberOfBasePropertyTemplates(); ++index)
	{
		PropertyTemplate const & propertyTemplate = *getBasePropertyTemplate(index);
		if (propertyTemplate.getBasePropertyTag() != SoundPropertyTemplate::cms_tag)
			continue;
		if (SoundPropertyTemplate const * const soundProperty = dynamic_cast<SoundPropertyTemplate const *>(&propertyTemplate))
			addSoundTrack(*soundProperty);
		// Only the first property with the sound tag is looked at; the loop stops there whether or
		// not the cast succeeded.
		break;
	}
	// Every property goes, sound or not, always taking index 0 until none remain.
	while (getNumberOfBasePropertyTemplates() > 0)
		removeBasePropertyTemplate(getBasePropertyTemplate(0).get());
}

void ClientEffectObjectTemplate::addSoundTrack(SoundPropertyTemplate const & soundProperty)
{
	CrcString const & soundTemplateName = soundProperty.getSoundTemplateName();
	// An empty sound name adds no track.
	if (soundTemplateName.isEmpty())
		return;
	std::shared_ptr<SoundTemplate const> const & soundTemplate = soundProperty.getSoundTemplate();
	// The modifier spans the longest sample, or one second without a sound template; a longest
	// sample of 2.5 gives a window of 0 to 2.5.
	float const duration = soundTemplate ? soundTemplate->getMaximumSampleLength() : 1.0f;

	std::shared_ptr<SubEffectTemplate> const track = SubEffectTemplateFactory::create(CrcString(SoundSubEffectTemplate::cms_name));
	// Guards against the factory giving nothing or another type for the sound track name.
	SoundSubEffectTemplate * const soundTrack = dynamic_cast<SoundSubEffectTemplate *>(track.get());
	if (!soundTrack)
		return;
	soundTrack->setSoundTemplateFileName(soundTemplateName);
	std::string const trackName = FileNameUtilities::getBaseName(soundTemplateName.getStdString());
	soundTrack->setName(CrcString(trackName));
	// The track is added before its modifier is made, so a failed modifier leaves a sound track
	// with no modifiers.
	addSubEffectTemplate(track);

	std::shared_ptr<SubEffectModifier> const modifier = SubEffectModifierFactory::create(CrcString(SoundSubEffectModifier::cms_name));
	if (!modifier)
		return;
	// Cut to 255 characters: a 250-character base name plus the 9 of "_modifier" makes 259 and
	// loses "fier".
	modifier->setName(CrcString((trackName + "_modifier").substr(0, cms_maximumModifierNameLength)));
	track->getModifierTrack().add(modifier, 0.0f, duration);
}

void ClientEffectObjectTemplate::computeTimeRange()
{
	// Starting at 0..0 keeps zero inside the range: windows 1..3 and 2..5 give 0..5, and no tracks
	// gives 0..0.
	m_timeRange = TimeRange{0.0f, 0.0f};
	for (std::shared_ptr<SubEffectTemplate> const & subEffectTemplate : m_subEffectTemplates)
	{
		SubEffectModifierTrack::Window const & range = subEffectTemplate->getModifierTrack().getTimeRange();
		for (float const value : {range.start, range.end})
		{
			if (value < m_timeRange.start)
				m_timeRange.start = value;
			if (value > m_timeRange.end)
				m_timeRange.end = value;
		}
	}
}

// ======================================================================

void ClientEffectObjectTemplate::validate() const
{
	ObjectTemplate::validate();
	WARNING(getNumberOfBasePropertyTemplates() > 0, ("Client effects shouldn't have any property templates"));
	for (std::shared_ptr<SubEffectTemplate> const & subEffectTemplate : m_subEffectTemplates)
		subEffectTemplate->validate(getName());
}

// Writes the layout load reads, always under the current version tag.
void ClientEffectObjectTemplate::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertForm(cms_clientEffectVersion);
	ObjectTemplate::save(writer);

	writer.insertChunk(cms_clientEffectDataTag);
	writer.writeString(m_referenceObjectTemplate, "reference object template");
	writer.writeString(m_decalGroup, "decal group");
	writer.writeBool(m_looping, "looping");
	writer.writeBool(m_killImmediately, "kill immediately");
	writer.writeBool(m_oncePerSession, "once per session");
	writer.writeBool(m_oncePerZoneEntry, "once per zone entry");
	writer.exitChunk();

	writer.insertForm(cms_clientEffectSubEffectsTag);
	for (std::shared_ptr<SubEffectTemplate> const & subEffectTemplate : m_subEffectTemplates)
	{
		writer.insertForm(cms_clientEffectEntryTag);
		writer.insertForm(cms_clientEffectClassTag);
		writer.insertChunk(cms_clientEffectInnerTag);
		// The type name written here is what loadSubEffectTemplate passes to the factory, so it
		// must be a name the factory knows for the entry to load again.
		writer.writeString(subEffectTemplate->getTypeName(), nullptr);
		writer.exitChunk();
		writer.exitForm();
		writer.insertForm(cms_clientEffectObjectTag);
		writer.insertForm(cms_clientEffectInnerTag);
		subEffectTemplate->write(writer);
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	}
	writer.exitForm();

	writer.exitForm();
	writer.exitForm();
}

// Tracks, timeline and properties are cleared first so load does not add to the old ones.
void ClientEffectObjectTemplate::reload()
{
	m_subEffectTemplates.clear();
	m_timeline.reset();
	releasePropertyTemplatesAndChildren();
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	// When the file cannot be opened the template keeps no tracks, while the time range keeps its
	// old value.
	if (reader)
		load(*reader);
}

std::shared_ptr<Object> ClientEffectObjectTemplate::createObject() const
{
	// shared_from_this needs the template owned by a shared_ptr, as create makes it.
	std::shared_ptr<ClientEffectObjectTemplate const> const self = std::static_pointer_cast<ClientEffectObjectTemplate const>(shared_from_this());
	// Made with its ownership block, which every pass over the world's list touches.
	std::shared_ptr<Object> const object = std::make_shared<ClientEffectObject>(self);
	populateObject(object);
	return object;
}

CrcString const & ClientEffectObjectTemplate::getTypeName() const
{
	// Built on the first call and shared by every template.
	static CrcString const s_typeName(cms_clientEffectObjectTemplateName);
	return s_typeName;
}

// ======================================================================

CrcString const & ClientEffectObjectTemplate::getReferenceObjectTemplate() const
{
	return m_referenceObjectTemplate;
}

CrcString const & ClientEffectObjectTemplate::getDecalGroup() const
{
	return m_decalGroup;
}

bool ClientEffectObjectTemplate::isLooping() const
{
	return m_looping;
}

bool ClientEffectObjectTemplate::getKillImmediately() const
{
	return m_killImmediately;
}

bool ClientEffectObjectTemplate::isOncePerSession() const
{
	return m_oncePerSession;
}

bool ClientEffectObjectTemplate::isOncePerZoneEntry() const
{
	return m_oncePerZoneEntry;
}

ClientEffectObjectTemplate::TimeRange const & ClientEffectObjectTemplate::getTimeRange() const
{
	return m_timeRange;
}

ClientEffectObjectTemplate::SubEffectTemplates const & ClientEffectObjectTemplate::getSubEffectTemplates() const
{
	return m_subEffectTemplates;
}

void ClientEffectObjectTemplate::addSubEffectTemplate(std::shared_ptr<SubEffectTemplate> const & subEffectTemplate)
{
	// An empty pointer is reported and ignored.
	if (!subEffectTemplate)
	{
		WARNING(true, ("Attempting to add a null SubEffectTemplate."));
		return;
	}
	m_subEffectTemplates.push_back(subEffectTemplate);
	// Reset so the next getTimeline rebuilds with the new track.
	m_timeline.reset();
}

std::shared_ptr<ClientEffectObjectTemplate::Timeline const> const & ClientEffectObjectTemplate::getTimeline() const
{
	// The change count is global, so an edit to any modifier track rebuilds every template's
	// timeline on its next call.
	uint32 const changeCount = SubEffectModifierTrack::getChangeCount();
	if (m_timeline && m_timelineChangeCount == changeCount)
		return m_timeline;
	// A fresh list is built rather than editing the old one, so whoever still holds the previous
	// timeline keeps a consistent copy.
	std::shared_ptr<Timeline> const timeline = std::make_shared<Timeline>();
	for (std::shared_ptr<SubEffectTemplate> const & subEffectTemplate : m_subEffectTemplates)
		for (SubEffectModifierTrack::Modifiers::value_type const & entry : subEffectTemplate->getModifierTrack().getModifiers())
			timeline->push_back(TimelineEntry{entry.first, subEffectTemplate, entry.second});
	// Stable: equal windows stay in track-list order, and each track's in its own.
	SubEffectModifierTrack::WindowLess const less;
	std::stable_sort(timeline->begin(), timeline->end(), [&less](TimelineEntry const & lhs, TimelineEntry const & rhs) { return less(lhs.window, rhs.window); });
	m_timeline = timeline;
	m_timelineChangeCount = changeCount;
	return m_timeline;
}
