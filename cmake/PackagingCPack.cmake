# Read by cpack. Each Debian package's description begins with a summary line of its own
# (Packaging.cmake), so the project's summary, which CPack would put before it, is dropped.
unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
