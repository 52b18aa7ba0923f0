/*
 * Checks that each of the four validator hooks sends its static calls to the implementation
 * installed last, and that installing a new one lets go of the old one. A single Recorder
 * implements all four interfaces and appends one line per call to a shared vector, so the order
 * and arguments of every forwarded call can be compared as strings. The test installs a first
 * recorder, drops its own pointer and watches it through a weak pointer. It then replaces it with
 * a second recorder and calls every forwarder once. Finally it installs null and calls them all
 * again.
 */
#include "shared/validation/PlatinumVendorValidator.h"
#include "shared/validation/TextDisplayWidthValidator.h"
#include "shared/validation/VendorCategoryValidator.h"
#include "shared/validation/WearableImageAtlasValidator.h"

#include "shared/core/CrcString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ValidationHooksTestNamespace
{
	// One recorder behind all four hooks: each call appends a line naming the hook and its
	// arguments.
	struct Recorder :
		VendorCategoryValidator::Implementation,
		PlatinumVendorValidator::Implementation,
		TextDisplayWidthValidator::Implementation,
		WearableImageAtlasValidator::Implementation
	{
		// Keeps a reference to the caller's vector, so the vector must outlive the recorder; the
		// name begins every line, which tells two recorders apart.
		explicit Recorder(std::vector<std::string> & calls, std::string const & name) : m_calls(calls), m_name(name) {}

		void validate(CrcString const & category, CrcString const & vendorName, std::string const & categoryPath) override
		{
			m_calls.push_back(m_name + " category " + category.getStdString() + " " + vendorName.getStdString() + " " + categoryPath);
		}

		void validate(CrcString const & key, CrcString const & contextName) override
		{
			m_calls.push_back(m_name + " platinum " + key.getStdString() + " " + contextName.getStdString());
		}

		void validate(std::string const & text, CrcString const & resourceName, char const * const displayKey) override
		{
			m_calls.push_back(m_name + " width " + text + " " + resourceName.getStdString() + " " + displayKey);
		}

		void begin() override { m_calls.push_back(m_name + " begin"); }
		void end(CrcString const & objectTemplateName) override { m_calls.push_back(m_name + " end " + objectTemplateName.getStdString()); }

		std::vector<std::string> & m_calls;
		std::string m_name;
	};

	// Calls each forwarder once, in the fixed order the expected list in the test follows.
	void callEveryForwarder()
	{
		VendorCategoryValidator::validate(CrcString("b"), CrcString("vendor/v.vnd"), "a/b");
		PlatinumVendorValidator::validate(CrcString("key"), CrcString("object/x.obt"));
		TextDisplayWidthValidator::validate("Sword", CrcString("item/sword.itm"), "itemName");
		WearableImageAtlasValidator::begin();
		WearableImageAtlasValidator::end(CrcString("object/hat.obt"));
	}

	void installEverywhere(std::shared_ptr<Recorder> const & recorder)
	{
		VendorCategoryValidator::install(recorder);
		PlatinumVendorValidator::install(recorder);
		TextDisplayWidthValidator::install(recorder);
		WearableImageAtlasValidator::install(recorder);
	}
}

using namespace ValidationHooksTestNamespace;

TEST(ValidationHooksTest, forwardersReachOnlyTheLastInstalledImplementationAndAReplacedOneIsReleased)
{
	std::vector<std::string> calls;
	std::shared_ptr<Recorder> first = std::make_shared<Recorder>(calls, "first");
	std::weak_ptr<Recorder> const firstWatch = first;
	installEverywhere(first);
	first.reset();
	// The hooks must still hold the first recorder after the test's own pointer is reset; without
	// that the expiry check below would prove nothing, so the test stops here.
	ASSERT_FALSE(firstWatch.expired());

	installEverywhere(std::make_shared<Recorder>(calls, "second"));
	// Installing the second recorder must drop every hook's hold on the first, which leaves it
	// with no owner.
	EXPECT_TRUE(firstWatch.expired());

	callEveryForwarder();
	// Every line begins with "second", so no call reached the released first recorder.
	EXPECT_EQ(calls, (std::vector<std::string>{
		"second category b vendor/v.vnd a/b",
		"second platinum key object/x.obt",
		"second width Sword item/sword.itm itemName",
		"second begin",
		"second end object/hat.obt",
	}));

	// With null installed, every forwarder must return without calling anything, so the cleared
	// vector stays empty.
	installEverywhere(nullptr);
	calls.clear();
	callEveryForwarder();
	EXPECT_TRUE(calls.empty());
}
