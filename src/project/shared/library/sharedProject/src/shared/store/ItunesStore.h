#ifndef INCLUDED_ItunesStore_H
#define INCLUDED_ItunesStore_H

#include <map>
#include <string>

// Stand-in for the table of the platform store's products, still to come: as far as the
// loading window asks it. Without an installed implementation it has no products and keeps
// no answer. The issue that builds the table replaces it.
class ItunesStore
{
public:
	// Product id to the price text the platform reported.
	typedef std::map<std::string, std::string> PlatformProducts;

	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual int getProductCount() const = 0;
		virtual std::string const & getProductId(int index) const = 0;
		virtual bool isProductEnabled(int index) const = 0;
		virtual void setPlatformProducts(PlatformProducts const & products) = 0;
	};

	// Not owned; null uninstalls.
	static void install(Implementation * implementation);

	static int getProductCount();
	// Empty outside the products.
	static std::string const & getProductId(int index);
	static bool isProductEnabled(int index);
	static void setPlatformProducts(PlatformProducts const & products);
};

#endif
