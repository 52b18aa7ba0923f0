#include "shared/store/ItunesStore.h"

namespace ItunesStoreNamespace
{
	ItunesStore::Implementation * ms_implementation = nullptr;
	std::string const cs_empty;
}

using namespace ItunesStoreNamespace;

ItunesStore::Implementation::~Implementation() = default;

void ItunesStore::install(Implementation * const implementation)
{
	ms_implementation = implementation;
}

int ItunesStore::getProductCount()
{
	return ms_implementation ? ms_implementation->getProductCount() : 0;
}

std::string const & ItunesStore::getProductId(int const index)
{
	return ms_implementation && index >= 0 && index < ms_implementation->getProductCount() ? ms_implementation->getProductId(index) : cs_empty;
}

bool ItunesStore::isProductEnabled(int const index)
{
	return ms_implementation && index >= 0 && index < ms_implementation->getProductCount() && ms_implementation->isProductEnabled(index);
}

void ItunesStore::setPlatformProducts(PlatformProducts const & products)
{
	if (ms_implementation)
		ms_implementation->setPlatformProducts(products);
}
