# What a publisher chooses for a build, as in: cmake --preset release -DMAGPIE_STORE_PAGE=https://...
# The defaults name no real account, and their links lead to the domain that is reserved for examples.
set(MAGPIE_APPLICATION_ID "com.example.magpie" CACHE STRING "The game's id in the store")
set(MAGPIE_ADVERT_SDK_KEY "local-advert-key" CACHE STRING "The key of the advert mediation")
set(MAGPIE_BANNER_UNIT_ID "local-banner" CACHE STRING "The advert unit of the banner")
set(MAGPIE_INTERSTITIAL_UNIT_ID "local-interstitial" CACHE STRING "The advert unit of interstitials")
set(MAGPIE_REWARDED_UNIT_ID "local-rewarded" CACHE STRING "The advert unit of rewarded adverts")
set(MAGPIE_ATTRIBUTION_KEY "LocalAttributionKey000" CACHE STRING "The developer key of the attribution service")
set(MAGPIE_SOCIAL_PAGE "https://example.com/magpie/community" CACHE STRING "The game's social page")
set(MAGPIE_FEEDBACK_FORM "https://example.com/magpie/feedback" CACHE STRING "The feedback form")
set(MAGPIE_STORE_PAGE "https://example.com/store?id=" CACHE STRING "The store address that the game id follows")

# The game opens these links in the browser, which it trusts with http and https alone. Any other is refused
# here, so that no build can ship a button that does nothing.
foreach(setting MAGPIE_SOCIAL_PAGE MAGPIE_FEEDBACK_FORM MAGPIE_STORE_PAGE)
  if(NOT "${${setting}}" MATCHES "^https?://[!-~]+$")
    message(FATAL_ERROR "${setting} must be an http or https link without spaces, not \"${${setting}}\"")
  endif()
endforeach()
