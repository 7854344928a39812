# install_game(NAME): one folder per game holding the program and its data/, as on the
# handheld's card. The games read data/ relative to the working directory.
function(install_game name)
  install(TARGETS ${name} RUNTIME DESTINATION ${name})
  if(EXISTS ${CMAKE_CURRENT_BINARY_DIR}/data OR TARGET ${name}_data)
    # A score table lying in the build's data/ (a test's, say) must never replace a player's,
    # nor its lock, its half-written copies or a table moved aside.
    install(DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/data DESTINATION ${name}
            PATTERN hs.txt EXCLUDE PATTERN hs.txt.* EXCLUDE)
  endif()
endfunction()
