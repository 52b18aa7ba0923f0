/*
 * Provides a sub-effect template kind and a modifier kind whose instances only append lines to a
 * shared log, plus two switches that change what they answer the effect system. bind registers
 * both names of each kind with the factories and adds unbind to the exit chain. That entry removes
 * the names and empties the log and switches, so a later run starts from nothing. The log and
 * switches live at namespace scope and are shared by every instance, so tests see the lines of all
 * effects in the order they happened.
 */
#include "clientTestSupport/RecordingClientEffectKinds.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/clientEffect/SubEffect.h"
#include "shared/clientEffect/SubEffectCompatibilityTable.h"
#include "shared/clientEffect/SubEffectKinds.h"
#include "shared/clientEffect/SubEffectModifier.h"
#include "shared/clientEffect/SubEffectModifierFactory.h"
#include "shared/clientEffect/SubEffectTemplate.h"
#include "shared/clientEffect/SubEffectTemplateFactory.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"

#include <cstdio>
#include <memory>

namespace RecordingClientEffectKindsNamespace
{
	// Grows until a test clears it through log(), or unbind runs.
	std::vector<std::string> ms_log;
	bool ms_lingering = false;
	bool ms_endNotices = false;

	std::string const & trackName(SubEffectTemplate const & subEffectTemplate)
	{
		// This is a reference into the template's name, so it is valid only while the template
		// lives. Each caller here copies it at once into a new string.
		return subEffectTemplate.getName().getStdString();
	}

	class RecordingSubEffect : public SubEffect
	{
	public:
		explicit RecordingSubEffect(SubEffectTemplate const & subEffectTemplate) :
			SubEffect(subEffectTemplate)
		{
			ms_log.push_back("created " + trackName(subEffectTemplate));
		}

		bool isFinished() const override
		{
			// Lingering only holds back a sub-effect that the base class would call finished. It
			// never turns an unfinished one into a finished one.
			return SubEffect::isFinished() && !ms_lingering;
		}

		void onStop() override
		{
			ms_log.push_back("stopped " + trackName(getTemplate()));
		}

		void onRemove(ClientEffectObject &) override
		{
			ms_log.push_back("removed " + trackName(getTemplate()));
		}
	};

	class RecordingSubEffectTemplate : public SubEffectTemplate
	{
	public:
		static std::shared_ptr<SubEffectTemplate> create()
		{
			return std::make_shared<RecordingSubEffectTemplate>();
		}

		CrcString const & getTypeName() const override
		{
			// Built once, on first call. Both bound names create this class, so a template made
			// under the alias still reports the main name.
			static CrcString const s_typeName(RecordingClientEffectKinds::cms_templateName);
			return s_typeName;
		}

		std::shared_ptr<SubEffect> createSubEffect(ClientEffectObject &) const override
		{
			return std::make_shared<RecordingSubEffect>(*this);
		}
	};

	class RecordingSubEffectModifier : public SubEffectModifier
	{
	public:
		static std::shared_ptr<SubEffectModifier> create()
		{
			return std::make_shared<RecordingSubEffectModifier>();
		}

		CrcString const & getTypeName() const override
		{
			static CrcString const s_typeName(RecordingClientEffectKinds::cms_modifierName);
			return s_typeName;
		}

		bool needsEndNotice() const override
		{
			// Read on every call, so flipping the switch affects modifiers that already exist.
			return ms_endNotices;
		}

		void onEnd(ClientEffectObject &, std::shared_ptr<SubEffect> const & subEffect) override
		{
			ms_log.push_back("ended " + getName().getStdString() + " " + trackName(subEffect->getTemplate()));
		}

		void apply(ClientEffectObject &, SubEffect & subEffect, float const windowStart, float const windowEnd, float const time) override
		{
			// The sub-effect is marked before the line is written, so the mark is set even if the
			// log is never read.
			subEffect.markModifierApplied(this);
			char text[160];
			// For example, a modifier named fade with window 0.5 to 1 at time 0.75 logs "applied
			// fade [0.5 1] at 0.75". %g drops trailing zeros, so 1.0 prints as 1.
			snprintf(text, sizeof(text), " [%g %g] at %g", static_cast<double>(windowStart), static_cast<double>(windowEnd), static_cast<double>(time));
			ms_log.push_back("applied " + getName().getStdString() + text);
		}
	};

	void unbind()
	{
		// Removes all four names bound in bind, then resets the shared state.
		SubEffectTemplateFactory::unbind(CrcString(RecordingClientEffectKinds::cms_templateName));
		SubEffectTemplateFactory::unbind(CrcString(RecordingClientEffectKinds::cms_templateAlias));
		SubEffectModifierFactory::unbind(CrcString(RecordingClientEffectKinds::cms_modifierName));
		SubEffectModifierFactory::unbind(CrcString(RecordingClientEffectKinds::cms_modifierAlias));
		ms_log.clear();
		ms_lingering = false;
		ms_endNotices = false;
	}
}

using namespace RecordingClientEffectKindsNamespace;

void RecordingClientEffectKinds::installClientEffects()
{
	// The factories must be installed before bind can register with them. The object template and
	// object installs come last, so they run with the recording kinds already bound.
	SubEffectKinds::install();
	bind();
	ClientEffectObjectTemplate::install();
	ClientEffectObject::install();
}

void RecordingClientEffectKinds::bind()
{
	SubEffectTemplateFactory::bind(CrcString(cms_templateName), RecordingSubEffectTemplate::create);
	SubEffectTemplateFactory::bind(CrcString(cms_templateAlias), RecordingSubEffectTemplate::create);
	SubEffectModifierFactory::bind(CrcString(cms_modifierName), RecordingSubEffectModifier::create);
	SubEffectModifierFactory::bind(CrcString(cms_modifierAlias), RecordingSubEffectModifier::create);
	// Only one exit entry is added, under the template's name, and it covers both kinds.
	ExitChain::add(unbind, cms_templateName);
}

std::vector<std::string> & RecordingClientEffectKinds::log()
{
	return ms_log;
}

void RecordingClientEffectKinds::setLingering(bool const lingering)
{
	ms_lingering = lingering;
}

void RecordingClientEffectKinds::setEndNotices(bool const endNotices)
{
	ms_endNotices = endNotices;
}
