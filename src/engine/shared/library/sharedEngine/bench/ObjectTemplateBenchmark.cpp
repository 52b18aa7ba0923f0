/*
 * Times two things against a hand-written version of each. First, creating an object by name from
 * a cached template with three property kinds and two children, beside building an equivalent
 * object by hand. Second, evaluating sixteen template-name prerequisites, beside writing out the
 * comparisons. The three property kinds are bound at run time from a form tag to a create
 * function, so the loader can read their empty forms. InstalledEngine writes both template files
 * into a test data kit, installs the engine, adds the bindings and fetches the parent. Its
 * destructor releases the parent before removing the engine.
 */
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"
#include "shared/objectPrerequisite/ObjectTemplateObjectPrerequisite.h"
#include "shared/property/Property.h"
#include "shared/property/PropertyTemplate.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace ObjectTemplateBenchmarkNamespace
{
	// Indexed by kind 0 to 2, in step with the tags below.
	char const * const cms_benchmarkClassNames[] = {"BenchmarkPropertyTemplate1", "BenchmarkPropertyTemplate2", "BenchmarkPropertyTemplate3"};
	char const * const cms_benchmarkTags[] = {"TBE1", "TBE2", "TBE3"};

	class BenchmarkProperty : public Property
	{
	public:
		BenchmarkProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate, int const kind) : Property(owner, propertyTemplate), m_kind(kind) {}
		// Ids run 1 to 3, one per kind.
		uint32 getPropertyId() const override { return static_cast<uint32>(m_kind + 1); }
		char const * getPropertyName() const override { return cms_benchmarkClassNames[m_kind]; }
		bool isPropertyId(uint32 const propertyId) const override { return propertyId == getPropertyId(); }
		bool needsAlter() const override { return false; }

	private:
		int const m_kind;
	};

	// Three kinds, forms "TBE1" to "TBE3" with nothing inside; every template makes one property.
	class BenchmarkPropertyTemplate : public PropertyTemplate
	{
	public:
		BenchmarkPropertyTemplate(CrcString const & fileName, int const kind) : PropertyTemplate(fileName), m_kind(kind) {}

		// The kind is a template argument, so each binding gets its own plain function with its
		// kind fixed. Entering and leaving the empty form moves the reader past it.
		template <int KIND>
		static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			reader.enterForm(tagFromText(cms_benchmarkTags[KIND]));
			reader.exitForm();
			return std::make_shared<BenchmarkPropertyTemplate>(fileName, KIND);
		}

		Tag getBasePropertyTag() const override { return getTag(); }
		Tag getTag() const override { return tagFromText(cms_benchmarkTags[m_kind]); }
		char const * getClassName() const override { return cms_benchmarkClassNames[m_kind]; }
		std::shared_ptr<Property> createProperty(Object & owner) const override
		{
			// shared_from_this needs the template to be owned by a shared_ptr, which create
			// ensures through make_shared.
			return std::shared_ptr<Property>(new BenchmarkProperty(owner, std::static_pointer_cast<PropertyTemplate const>(shared_from_this()), m_kind));
		}

	private:
		int const m_kind;
	};

	std::string makeTemplate(int const properties, int const children)
	{
		DataFileBuilder tree;
		// Lays out OBJT, version 0003, then a PROP form holding one empty form per property. One
		// CHLD form per child follows, each naming the leaf template. properties may be at most 3,
		// as it indexes cms_benchmarkTags.
		tree.form("OBJT").form("0003").form("PROP");
		for (int i = 0; i < properties; ++i)
			tree.form(cms_benchmarkTags[i]).end();
		tree.end();
		for (int i = 0; i < children; ++i)
			tree.form("CHLD").form("0000").chunk("OBJT").str("object/leaf.obt").end().end().end();
		// The two ends close the version form and OBJT.
		return tree.end().end().toIff();
	}

	// The engine over a kit holding a parent of three properties and two one-property children.
	struct InstalledEngine
	{
		InstalledEngine()
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			kit.writeFile("object/leaf.obt", makeTemplate(1, 0));
			// The parent has three properties and two children that both name the leaf written
			// just above.
			kit.writeFile("object/parent.obt", makeTemplate(3, 2));
			kit.installEngine();
			// The bindings are added after installEngine and before the fetch that loads the
			// parent and reads its property forms.
			PropertyTemplateList::assignBinding(tagFromText(cms_benchmarkTags[0]), cms_benchmarkClassNames[0], nullptr, BenchmarkPropertyTemplate::create<0>, false);
			PropertyTemplateList::assignBinding(tagFromText(cms_benchmarkTags[1]), cms_benchmarkClassNames[1], nullptr, BenchmarkPropertyTemplate::create<1>, false);
			PropertyTemplateList::assignBinding(tagFromText(cms_benchmarkTags[2]), cms_benchmarkClassNames[2], nullptr, BenchmarkPropertyTemplate::create<2>, false);
			parent = ObjectTemplateList::fetch(CrcString("object/parent.obt"));
		}

		~InstalledEngine()
		{
			// The parent is released before the engine is removed, so nothing holds the template
			// past teardown.
			parent.reset();
			SetupSharedEngine::remove();
		}

		TestDataKit kit;
		std::shared_ptr<ObjectTemplate const> parent;
	};
}

using namespace ObjectTemplateBenchmarkNamespace;

// An object of three properties and two children made from its (cached) template by name.
static void BM_ObjectTemplateCreateObject(benchmark::State & state)
{
	InstalledEngine engine;
	CrcString const name("object/parent.obt");
	for (auto _ : state)
	{
		// Looked up by name every iteration; the template itself was already loaded by the fetch
		// in InstalledEngine.
		std::shared_ptr<Object> const object = ObjectTemplateList::createObject(name);
		benchmark::DoNotOptimize(object.get());
	}
}
BENCHMARK(BM_ObjectTemplateCreateObject);

// Reference: the same object built by hand from the same property templates.
static void BM_ObjectBuiltByCode(benchmark::State & state)
{
	InstalledEngine engine;
	for (auto _ : state)
	{
		// Every object built here is made from the parent template.
		std::shared_ptr<Object> const object(new Object(engine.parent));
		for (int i = 0; i < 3; ++i)
			object->addProperty(std::shared_ptr<Property>(new BenchmarkProperty(*object, engine.parent->getBasePropertyTemplate(i), i)));
		for (int i = 0; i < 2; ++i)
		{
			std::shared_ptr<Object> const child(new Object(engine.parent));
			// Each child gets one kind-0 property, matching the leaf template's single property.
			child->addProperty(std::shared_ptr<Property>(new BenchmarkProperty(*child, engine.parent->getBasePropertyTemplate(0), 0)));
			// Children are added with the empty name.
			object->addChildObject(child, CrcString::empty);
		}
		benchmark::DoNotOptimize(object.get());
	}
}
BENCHMARK(BM_ObjectBuiltByCode);

// Sixteen template prerequisites, all satisfied, so the list evaluates every one.
static void BM_ObjectPrerequisiteListOfTemplateNames(benchmark::State & state)
{
	InstalledEngine engine;
	std::shared_ptr<Object> const object = engine.parent->createObject();
	ObjectPrerequisite::List prerequisites;
	for (int i = 0; i < 16; ++i)
	{
		std::shared_ptr<ObjectTemplateObjectPrerequisite> const prerequisite = std::make_shared<ObjectTemplateObjectPrerequisite>();
		// Every prerequisite names the object's own template, so each one is satisfied and none
		// cuts the check short.
		prerequisite->setObjectTemplateName(CrcString("object/parent.obt"));
		prerequisites.push_back(prerequisite);
	}
	for (auto _ : state)
		benchmark::DoNotOptimize(ObjectPrerequisite::isSatisfied(prerequisites, *object));
}
BENCHMARK(BM_ObjectPrerequisiteListOfTemplateNames);

// Reference: the sixteen name comparisons written out.
static void BM_TemplateNameComparisons(benchmark::State & state)
{
	InstalledEngine engine;
	std::shared_ptr<Object> const object = engine.parent->createObject();
	std::vector<CrcString> const names(16, CrcString("object/parent.obt"));
	for (auto _ : state)
	{
		bool satisfied = true;
		for (CrcString const & name : names)
		{
			// The template is read again for each name, matching one lookup per prerequisite.
			std::shared_ptr<ObjectTemplate const> const & objectTemplate = object->getObjectTemplate();
			// Short-circuit evaluation stops the name comparisons after the first mismatch.
			satisfied = satisfied && objectTemplate && objectTemplate->getName() == name;
		}
		benchmark::DoNotOptimize(satisfied);
	}
}
BENCHMARK(BM_TemplateNameComparisons);
