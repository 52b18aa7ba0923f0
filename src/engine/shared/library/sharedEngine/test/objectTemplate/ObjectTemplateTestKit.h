/*
 * Supplies the shared pieces for the object template tests: a property kind whose template holds
 * one int32 and takes its tag, base tag and class name from its constructor, a reader factory
 * templated on those texts, a label appearance kind, builders for their files, and a gtest fixture
 * that binds them all. Each template's createProperty or createAppearance appends a line to one
 * process-wide log, and SetUp clears that log after binding. A test can therefore compare the log
 * with the order of creation it expects. SetUp writes Beta's default file before the external
 * binding is made, since that binding fails when its default file does not exist. TearDown removes
 * the engine, leaving the lists uninstalled for the next test's SetUp.
 */
#ifndef INCLUDED_ObjectTemplateTestKit_H
#define INCLUDED_ObjectTemplateTestKit_H

// Property template kinds, an appearance kind and a fixture for the object template and form
// tests. Every kind logs what it makes, so a test can see the order of creation.

#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/Property.h"
#include "shared/property/PropertyTemplate.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestAppearances.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ObjectTemplateTestKitNamespace
{
	// A function-local static, so every kind appends to one log for the whole test binary; among
	// the shown code only the fixture's SetUp clears it, so tests without the fixture see earlier
	// entries.
	inline std::vector<std::string> & creations()
	{
		static std::vector<std::string> log;
		return log;
	}

	// Its name is its template's class name and its id is the CRC of that name, so two properties
	// of the same kind share an id and isPropertyId matches on that CRC.
	class ValueProperty : public Property
	{
	public:
		ValueProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) : Property(owner, propertyTemplate) {}

		uint32 getPropertyId() const override { return Crc::calculate(getPropertyName()); }
		char const * getPropertyName() const override { return getPropertyTemplate()->getClassName(); }
		bool isPropertyId(uint32 const propertyId) const override { return propertyId == getPropertyId(); }
		bool needsAlter() const override { return false; }
	};

	// A kind with one number: form <tag> > chunk "DATA": int32 value. The kind is given by
	// its tag, base tag and class name, so one class serves every test kind.
	class ValuePropertyTemplate : public PropertyTemplate
	{
	public:
		// The class name is kept as a pointer, not copied, so it must outlive the template; the
		// kit passes the static arrays below.
		ValuePropertyTemplate(CrcString const & fileName, Tag tag, Tag baseTag, char const * className, int32 value) :
			PropertyTemplate(fileName), m_tag(tag), m_baseTag(baseTag), m_className(className), value(value)
		{
		}

		Tag getBasePropertyTag() const override { return m_baseTag; }
		Tag getTag() const override { return m_tag; }
		char const * getClassName() const override { return m_className; }
		// The entry is logged before the value is checked, so a negative value still logs, e.g.
		// value -1 logs "AlphaPropertyTemplate -1", yet yields an empty pointer; shared_from_this
		// needs the template already owned by a shared_ptr, which the factory's make_shared gives.
		std::shared_ptr<Property> createProperty(Object & owner) const override
		{
			creations().push_back(std::string(m_className) + " " + std::to_string(value));
			if (value < 0)
				return std::shared_ptr<Property>();
			return std::shared_ptr<Property>(new ValueProperty(owner, std::static_pointer_cast<PropertyTemplate const>(shared_from_this())));
		}
		// Writes the same layout the factory reads, so saving and reading back with the matching
		// factory gives the same value.
		void save(DataFileWriteInterface & writer) const override
		{
			writer.insertForm(m_tag);
			writer.insertChunk(makeTag("DATA"));
			writer.writeInt32(value, "value");
			writer.exitChunk();
			writer.exitForm();
		}

	private:
		Tag const m_tag;
		Tag const m_baseTag;
		char const * const m_className;

	public:
		// Public and non-const; a changed value shows in later creation log lines and in save.
		int32 value;
	};

	// The template arguments must be char arrays with linkage, which the inline constexpr arrays
	// below provide; the form read must carry TAG, while BASE_TAG only sets getBasePropertyTag, so
	// Delta's factory yields Delta's tag with Alpha's base tag.
	template <char const * TAG, char const * BASE_TAG, char const * CLASS_NAME>
	std::shared_ptr<PropertyTemplate> createValueTemplate(CrcString const & fileName, DataFileReadInterface & reader)
	{
		reader.enterForm(tagFromText(TAG));
		reader.enterChunk(makeTag("DATA"));
		int32 const value = reader.readInt32();
		reader.exitChunk();
		reader.exitForm();
		return std::make_shared<ValuePropertyTemplate>(fileName, tagFromText(TAG), tagFromText(BASE_TAG), CLASS_NAME, value);
	}

	// The kinds: Alpha and Gamma are named kinds (written embedded), Beta an external kind
	// (written as a reference), Delta shares Alpha's base tag, Omega is hidden.
	inline constexpr char cms_alphaTag[] = "TALF";
	inline constexpr char cms_alphaName[] = "AlphaPropertyTemplate";
	inline constexpr char cms_betaTag[] = "TBET";
	inline constexpr char cms_betaName[] = "BetaPropertyTemplate";
	inline constexpr char cms_gammaTag[] = "TGAM";
	inline constexpr char cms_gammaName[] = "GammaPropertyTemplate";
	inline constexpr char cms_deltaTag[] = "TDEL";
	inline constexpr char cms_deltaName[] = "DeltaPropertyTemplate";
	inline constexpr char cms_omegaTag[] = "TOME";
	inline constexpr char cms_omegaName[] = "OmegaPropertyTemplate";

	// Writes into a caller's builder and returns it, so a value form can be nested inside a larger
	// form; the two end calls close the chunk, then the form.
	inline DataFileBuilder & valueForm(DataFileBuilder & tree, char const * const tag, int32 const value)
	{
		return tree.form(tag).chunk("DATA").i32(value, "value").end().end();
	}

	inline std::string valueFile(char const * const tag, int32 const value)
	{
		DataFileBuilder tree;
		valueForm(tree, tag, value);
		return tree.toIff();
	}

	// An appearance kind: form "TAPP" > chunk "DATA": string label.
	class LabelAppearanceTemplate : public AppearanceTemplate
	{
	public:
		LabelAppearanceTemplate(CrcString const & name, std::string label) : AppearanceTemplate(name), m_label(std::move(label)) {}

		Tag getTag() const override { return makeTag("TAPP"); }
		// The label appears only in the log; the appearance made is plain and knows nothing of it.
		std::shared_ptr<Appearance> createAppearance(Object * owner) const override
		{
			creations().push_back("appearance " + m_label);
			return std::make_shared<PlainTestAppearance>(owner);
		}

		static std::shared_ptr<AppearanceTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			std::string label;
			reader.enterForm(makeTag("TAPP"));
			reader.enterChunk(makeTag("DATA"));
			reader.readString(label);
			reader.exitChunk();
			reader.exitForm();
			return std::make_shared<LabelAppearanceTemplate>(fileName, label);
		}

	private:
		std::string const m_label;
	};

	// Gives the complete file bytes that create reads back.
	inline std::string appearanceFile(std::string const & label)
	{
		return DataFileBuilder().form("TAPP").chunk("DATA").str(label).end().end().toIff();
	}

	class ObjectTemplateTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Written before the Beta binding below, which needs this default file to exist.
			m_kit.writeFile("property/beta_default.prp", valueFile(cms_betaTag, 0));
			m_kit.installEngine();
			PropertyTemplateList::assignBinding(tagFromText(cms_alphaTag), cms_alphaName, nullptr, createValueTemplate<cms_alphaTag, cms_alphaTag, cms_alphaName>, false);
			PropertyTemplateList::assignExternalPropertyTemplateBinding(tagFromText(cms_betaTag), cms_betaName, nullptr, createValueTemplate<cms_betaTag, cms_betaTag, cms_betaName>, CrcString("property/beta_default.prp"), false);
			PropertyTemplateList::assignBinding(tagFromText(cms_gammaTag), cms_gammaName, nullptr, createValueTemplate<cms_gammaTag, cms_gammaTag, cms_gammaName>, false);
			PropertyTemplateList::assignBinding(tagFromText(cms_deltaTag), cms_deltaName, nullptr, createValueTemplate<cms_deltaTag, cms_alphaTag, cms_deltaName>, false);
			PropertyTemplateList::assignBinding(tagFromText(cms_omegaTag), cms_omegaName, nullptr, createValueTemplate<cms_omegaTag, cms_omegaTag, cms_omegaName>, true);
			AppearanceTemplateList::assignBinding(makeTag("TAPP"), "LabelAppearanceTemplate", "label", LabelAppearanceTemplate::create);
			// Cleared last, so each test starts from an empty log whatever earlier tests logged.
			creations().clear();
		}

		void TearDown() override
		{
			// Leaves the lists uninstalled, so the next SetUp can bind the same tags again;
			// binding a tag already bound is fatal.
			SetupSharedEngine::remove();
		}

		void writeFile(std::string const & fileName, DataFileBuilder const & tree)
		{
			m_kit.writeFile(fileName, tree.toIff());
		}

		// Declared before m_kit, so it is constructed first and destroyed last, staying in place
		// while the kit is torn down.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

#endif
