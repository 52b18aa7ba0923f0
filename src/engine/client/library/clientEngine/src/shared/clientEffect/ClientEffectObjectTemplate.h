#ifndef INCLUDED_ClientEffectObjectTemplate_H
#define INCLUDED_ClientEffectObjectTemplate_H

#include "shared/clientEffect/SubEffectModifierTrack.h"
#include "shared/data/Tag.h"
#include "shared/object/ObjectTemplate.h"

#include <map>
#include <memory>
#include <vector>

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
// as the file is read, and the file counts as out of date. The time range spans every
// modifier window of every track, and 0.
class ClientEffectObjectTemplate : public ObjectTemplate
{
public:
	typedef std::vector<std::shared_ptr<SubEffectTemplate>> SubEffectTemplates;
	typedef SubEffectModifierTrack::Window TimeRange;

	// A modifier active in a frame, with the track it lies on: the template's own pointers,
	// good while the template is held, so that a frame copies none of them.
	struct ActiveModifier
	{
		std::shared_ptr<SubEffectTemplate> const * subEffectTemplate;
		std::shared_ptr<SubEffectModifier> const * modifier;
	};

	// In the order of the modifier's window: start, then end; equal windows in track-list
	// order. A vector, so that a caller that keeps it allocates nothing frame after frame.
	typedef std::vector<std::pair<SubEffectModifierTrack::Window, ActiveModifier>> ActiveModifiers;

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
	// The modifiers whose windows meet [previous, current], with their tracks; the output
	// is cleared first.
	void collectActiveModifiers(float previous, float current, ActiveModifiers & output) const;

private:
	static void remove();
	static void fetchDefault();

	void load(DataFileReadInterface & reader);
	void loadSubEffectTemplate(DataFileReadInterface & reader);
	void dropPropertyTemplates();
	void computeTimeRange();

	CrcString m_referenceObjectTemplate;
	CrcString m_decalGroup;
	bool m_looping;
	bool m_killImmediately;
	bool m_oncePerSession;
	bool m_oncePerZoneEntry;
	SubEffectTemplates m_subEffectTemplates;
	TimeRange m_timeRange;
};

#endif
