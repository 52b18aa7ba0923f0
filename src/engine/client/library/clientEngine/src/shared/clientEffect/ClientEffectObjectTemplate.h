#ifndef INCLUDED_ClientEffectObjectTemplate_H
#define INCLUDED_ClientEffectObjectTemplate_H

#include "shared/clientEffect/SubEffectModifierTrack.h"
#include "shared/data/Tag.h"
#include "shared/object/ObjectTemplate.h"

#include <map>
#include <memory>
#include <vector>

class SoundPropertyTemplate;
class SubEffectModifier;
class SubEffectTemplate;

// A client effect's definition (".cef", an object-template kind of the tag "CLEF"): a few
// playback switches and the sub-effect templates (the tracks) in file order, each with its
// modifiers on a timeline. Objects made from it are ClientEffectObjects, which play it.
//
//   FORM "CLEF" > FORM "0004" (the only version read) > the object-template part (FORM
//   "OBJT"), CHUNK "DATA" (reference object template, decal group, bool looping, bool kill
//   immediately, bool once per session, bool once per zone entry), FORM "SUBF" > any number
//   of FORM "DATA" > FORM "SFXC" > CHUNK "0000" (the sub-effect template's class name),
//   FORM "SFXO" > FORM "0000" > the template's own form
//
// A client effect carries no property templates: any that the object part names are dropped
// as the file is read, and the file counts as out of date. The first sound property among
// them that names a sound becomes one more sound track (named after the sound's file, without
// directory or extension) with a sound modifier "<track>_modifier" over the longest sample. The time range spans every
// modifier window of every track, and 0.
class ClientEffectObjectTemplate : public ObjectTemplate
{
public:
	typedef std::vector<std::shared_ptr<SubEffectTemplate>> SubEffectTemplates;
	typedef SubEffectModifierTrack::Window TimeRange;

	// One modifier window of the timeline, with the modifier and its track.
	struct TimelineEntry
	{
		SubEffectModifierTrack::Window window;
		std::shared_ptr<SubEffectTemplate> subEffectTemplate;
		std::shared_ptr<SubEffectModifier> modifier;
	};

	// In the order of the windows: start, then end; equal windows in track-list order.
	typedef std::vector<TimelineEntry> Timeline;

	static Tag const cms_tag;
	static char const * const cms_defaultFileName;

	// Binds "CLEF" with the extension "cef" and the default effect (every fetch of a missing
	// ".cef" gives it), keeps the default loaded from the initialize chain until exit, and
	// answers ClientEffectLooping and ClientEffectTemplatePreload. The exit chain undoes it all.
	static void install();
	// The binding's create function.
	static std::shared_ptr<ObjectTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	// The defaults and no sub-effect template.
	explicit ClientEffectObjectTemplate(CrcString const & name);
	ClientEffectObjectTemplate(CrcString const & name, DataFileReadInterface & reader);
	~ClientEffectObjectTemplate() override;

	// The object template's checks, a warning for property templates, then each track's.
	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	// Drops the tracks and reads the file again by name.
	void reload() override;
	// A ClientEffectObject with the object part's appearance and children.
	std::shared_ptr<Object> createObject() const override;
	// "ClientEffectObjectTemplate".
	virtual CrcString const & getTypeName() const;

	CrcString const & getReferenceObjectTemplate() const;
	CrcString const & getDecalGroup() const;
	bool isLooping() const;
	bool getKillImmediately() const;
	bool isOncePerSession() const;
	bool isOncePerZoneEntry() const;
	TimeRange const & getTimeRange() const;
	SubEffectTemplates const & getSubEffectTemplates() const;

	// An empty pointer is warned about and ignored.
	void addSubEffectTemplate(std::shared_ptr<SubEffectTemplate> const & subEffectTemplate);
	// Every modifier window of every track, built when first asked for and again only after
	// a track or the track list changed, so that a frame walks a ready list instead of
	// collecting and sorting. Whoever walks it holds the pointer: a change made meanwhile
	// builds a new list and leaves the one walked whole.
	std::shared_ptr<Timeline const> const & getTimeline() const;

private:
	static void remove();
	static void fetchDefault();

	void load(DataFileReadInterface & reader);
	void loadSubEffectTemplate(DataFileReadInterface & reader);
	void dropPropertyTemplates();
	void addSoundTrack(SoundPropertyTemplate const & soundProperty);
	void computeTimeRange();

	CrcString m_referenceObjectTemplate;
	CrcString m_decalGroup;
	bool m_looping;
	bool m_killImmediately;
	bool m_oncePerSession;
	bool m_oncePerZoneEntry;
	SubEffectTemplates m_subEffectTemplates;
	TimeRange m_timeRange;
	// Built from the tracks as they were at the track change count kept beside it.
	mutable std::shared_ptr<Timeline const> m_timeline;
	mutable uint32 m_timelineChangeCount;
};

#endif
