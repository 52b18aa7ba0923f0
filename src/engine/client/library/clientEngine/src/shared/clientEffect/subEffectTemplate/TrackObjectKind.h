#ifndef INCLUDED_TrackObjectKind_H
#define INCLUDED_TrackObjectKind_H

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

#include <memory>
#include <type_traits>

// The sub-effect template and modifier kinds are classes of their own, each derived through
// this template from the shape of its form, with its canonical class name as cms_name and
// its alias as cms_alias (null for none). The template gives every kind the same static
// operations: install binds both names with the kind's factory and puts remove on the
// ExitChain under the canonical name; create makes an instance with its defaults.
//
//   class LightSubEffectTemplate : public TrackObjectKind<LightSubEffectTemplate, OwnFormTrackObject<SubEffectTemplate>, SubEffectTemplateFactory>
template <class Kind, class Shape, class Factory>
class TrackObjectKind : public Shape
{
public:
	typedef std::invoke_result_t<typename Factory::CreateFunction> Created;

	static void install()
	{
		Factory::bind(CrcString(Kind::cms_name), &create);
		if (Kind::cms_alias)
			Factory::bind(CrcString(Kind::cms_alias), &create);
		ExitChain::add(&remove, Kind::cms_name);
	}

	static void remove()
	{
		// The factory's own exit entry may have gone first.
		if (!Factory::isInstalled())
			return;
		Factory::unbind(CrcString(Kind::cms_name));
		if (Kind::cms_alias)
			Factory::unbind(CrcString(Kind::cms_alias));
	}

	static Created create()
	{
		return std::make_shared<Kind>();
	}

	static CrcString const & getClassName()
	{
		static CrcString const s_className(Kind::cms_name);
		return s_className;
	}

	CrcString const & getTypeName() const override
	{
		return getClassName();
	}
};

// A kind whose data follows the common form inside a form of its own:
//
//   FORM <kind's tag> > FORM <version> > the common form, the kind's own blocks
//
// Versions other than those the kind reads are fatal; the newest is written. The kind's
// refresh runs after every read and every editor decode (kept resources, derived values).
template <class Base>
class OwnFormTrackObject : public Base
{
public:
	void read(DataFileReadInterface & reader) override
	{
		reader.enterForm(getFormTag());
		Tag const version = reader.getCurrentTag();
		if (!isVersionRead(version))
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterForm(version);
		Base::read(reader);
		readOwn(reader, version);
		reader.exitForm();
		reader.exitForm();
		refresh();
	}

	void write(DataFileWriteInterface & writer) const override
	{
		writer.insertForm(getFormTag());
		writer.insertForm(getNewestVersion());
		Base::write(writer);
		writeOwn(writer);
		writer.exitForm();
		writer.exitForm();
	}

protected:
	virtual Tag getFormTag() const = 0;
	virtual Tag getNewestVersion() const = 0;
	virtual bool isVersionRead(Tag const version) const
	{
		return version == getNewestVersion();
	}
	// Inside the version form, after the common form.
	virtual void readOwn(DataFileReadInterface & reader, Tag version) = 0;
	virtual void writeOwn(DataFileWriteInterface & writer) const = 0;
	virtual void refresh()
	{
	}
};

#endif
